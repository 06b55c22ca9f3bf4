#include "win32/tab_strip.h"

#include <commctrl.h>

#include "win32/main_window.h"

namespace machcalc {
namespace {

constexpr UINT_PTR kSubclassId = 1;

LRESULT CALLBACK tab_strip_proc(HWND tabs, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR data) {
    auto& window = *reinterpret_cast<MainWindow*>(data);
    switch (message) {
        case WM_KEYDOWN: {
            window.remember_arrow_key_on_tab_strip(true);
            const LRESULT result = DefSubclassProc(tabs, message, wparam, lparam);
            window.remember_arrow_key_on_tab_strip(false);
            return result;
        }
        case WM_NCDESTROY: RemoveWindowSubclass(tabs, tab_strip_proc, kSubclassId); break;
    }
    return DefSubclassProc(tabs, message, wparam, lparam);
}

}  // namespace

void watch_tab_strip_keys(HWND tab_control, MainWindow& window) {
    SetWindowSubclass(tab_control, tab_strip_proc, kSubclassId, reinterpret_cast<DWORD_PTR>(&window));
}

}  // namespace machcalc
