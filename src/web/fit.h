#pragma once
// Fitting the window and its dialogs into a viewport narrower than they are: scaled as
// a whole (never reflowed, the controls keep their places), so that the page scrolls
// vertically at most and never horizontally.
#include "web/dom.h"

namespace machcalc::web {

class WebWindow;

void fit_window(const WebWindow& window);  // after a size change, a page switch or a resize
void fit_dialog(val dialog);

}  // namespace machcalc::web
