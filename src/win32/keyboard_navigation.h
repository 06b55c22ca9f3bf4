#pragma once
#include <windows.h>

namespace machcalc {

class MainWindow;

// Every key pressed in the main window, before the focused control sees it: turned into
// the rules' record, answered by them, and the answer carried out. True when the key was
// used and must go no further; a key the rules leave to the control goes on to it.
bool handle_main_window_key(MainWindow& window, const MSG& message);

}  // namespace machcalc
