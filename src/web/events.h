#pragma once
// The page's events mapped onto the shared rules: the decimal boxes' typing filter and
// normalisation, the material boxes' lists, the clicks that run handlers, and the
// keyboard (the shared Tab order, Enter, the tab strip's keys and the page keys).
#include "web/dom.h"

namespace machcalc::web {

class WebWindow;

// Once the window is built: what the page's address holds restored, the focus given.
void start(WebWindow& window);

void handle_event(WebWindow& window, val event);

}  // namespace machcalc::web
