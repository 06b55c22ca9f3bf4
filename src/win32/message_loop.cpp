/*
 * Pumps the thread's queue, offering each message to the main window's key handling before the
 * usual translate and dispatch.
 */
#include "win32/message_loop.h"

#include "win32/keyboard_navigation.h"

namespace machcalc {

void dispatch(MainWindow& window, const MSG& message) {
    if (handle_main_window_key(window, message)) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

int run_message_loop(MainWindow& window) {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) dispatch(window, message);
    // After GetMessageW returns 0, wParam holds the code passed to PostQuitMessage.
    return static_cast<int>(message.wParam);
}

}  // namespace machcalc
