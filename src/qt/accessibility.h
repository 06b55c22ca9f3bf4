#pragma once

namespace machcalc {

// Tells screen readers what Qt does not by itself: the main window, a plain widget,
// is a window, and a material box is named after its caption whatever it holds.
void install_accessibility();

}  // namespace machcalc
