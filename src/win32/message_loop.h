#pragma once
#include <windows.h>

namespace machcalc {

class MainWindow;

// Hands one message of the thread's queue on: to the main window's keys first, then
// to its window.
void dispatch(MainWindow& window, const MSG& message);

// Runs until the main window is closed; gives the exit status.
int run_message_loop(MainWindow& window);

}  // namespace machcalc
