#pragma once
#include <windows.h>

namespace machcalc {

class MainWindow;

// Tells the main window while the tab strip handles an arrow key, so that a page
// chosen that way keeps the focus on the strip for the next arrow key.
void watch_tab_strip_keys(HWND tab_control, MainWindow& window);

}  // namespace machcalc
