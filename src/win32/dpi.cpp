#include "win32/dpi.h"

namespace machcalc {
namespace {

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);

// Windows 10 1607 added the per-window DPI; the program also runs where it is missing.
GetDpiForWindowFunction get_dpi_for_window() {
    static const auto function = reinterpret_cast<GetDpiForWindowFunction>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    return function;
}

}  // namespace

int dpi_of(HWND window) {
    if (const auto function = get_dpi_for_window()) {
        if (const UINT dpi = function(window)) return static_cast<int>(dpi);
    }
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

}  // namespace machcalc
