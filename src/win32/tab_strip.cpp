/*
 * Subclasses the tab control so that the main window knows when a key is being handled on the tab
 * strip. The MainWindow pointer is kept in the tab control's GWLP_USERDATA.
 */
#include "win32/tab_strip.h"

#include "win32/main_window.h"
#include "win32/window_procedure.h"

namespace machcalc {
namespace {

// The tab control's own procedure (window_procedure.h).
WNDPROC g_tab_procedure = nullptr;

LRESULT CALLBACK tab_strip_proc(HWND tabs, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_KEYDOWN) {
        // Without a stored window, keys pass straight to the original procedure.
        if (auto* window = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(tabs, GWLP_USERDATA))) {
            window->remember_arrow_key_on_tab_strip(true);
            const LRESULT result = CallWindowProcW(g_tab_procedure, tabs, message, wparam, lparam);
            // The flag stays set while the original procedure handles the key, so anything that
            // handling triggers, such as notifications to the parent, sees it set.
            window->remember_arrow_key_on_tab_strip(false);
            return result;
        }
    }
    return CallWindowProcW(g_tab_procedure, tabs, message, wparam, lparam);
}

}  // namespace

void watch_tab_strip_keys(HWND tab_control, MainWindow& window) {
    SetWindowLongPtrW(tab_control, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&window));
    g_tab_procedure = replace_window_procedure(tab_control, tab_strip_proc);
}

}  // namespace machcalc
