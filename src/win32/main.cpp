/*
 * Registers the standard and tab control classes, creates the main window, shows it as the
 * launcher asks, then runs the message loop until quit.
 */
#include <windows.h>
#include <commctrl.h>

#include "win32/main_window.h"
#include "win32/message_loop.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show) {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
    InitCommonControlsEx(&controls);
    machcalc::MainWindow window;
    ShowWindow(window.handle(), show);
    return machcalc::run_message_loop(window);
}
