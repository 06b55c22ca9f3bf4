#pragma once

namespace machcalc {

// Tells screen readers what Qt does not by itself: the main window, a plain widget,
// is a window; a material box is named after its caption whatever it holds; the tab
// of the current page is selected; a picture box is a picture.
void install_accessibility();

}  // namespace machcalc
