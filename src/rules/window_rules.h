#pragma once
// The main window's own rules: its creation handler and the size it takes per page.
#include "window/toolkit.h"

namespace machcalc {

// Runs once after every control exists and before the window is first shown.
void on_main_window_created(Toolkit& toolkit);

// Runs on every click on the tab strip, after the clicked page has become current.
void apply_page_size(Toolkit& toolkit);

}  // namespace machcalc
