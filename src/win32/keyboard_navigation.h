#pragma once
#include <windows.h>

namespace machcalc {

class MainWindow;

// The keys the main window handles before the focused control sees them: Tab and
// Shift+Tab through the Tab order of the page (a radio group is one stop, the tab strip
// the last), the arrow keys within a radio group, Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDn
// and Ctrl+PgUp to the next or previous page, Enter to the compute button of the
// focused box, Esc to close the window (or only a material box's open list).
// True when the key was handled and must go no further.
bool handle_main_window_key(MainWindow& window, const MSG& message);

}  // namespace machcalc
