#pragma once
// Every place, size and font height of the catalogue is given at 96 DPI and scaled by
// the DPI of the monitor the window is on.
#include <windows.h>

namespace machcalc {

inline constexpr int kDesignDpi = 96;

// The window's DPI: its monitor's on Windows 10 and later, the system's before.
int dpi_of(HWND window);

inline int scaled(int pixels, int dpi) { return MulDiv(pixels, dpi, kDesignDpi); }

}  // namespace machcalc
