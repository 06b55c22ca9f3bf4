#pragma once
// What machcalc-cli.exe's standard input and output need to know of a handle and of UTF-16.
#include <windows.h>

namespace machcalc::cli {

inline bool is_console(HANDLE handle) {
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != 0;
}

// The first half of a character beyond the basic plane, which must not be cut from its second.
inline bool is_high_surrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }

}  // namespace machcalc::cli
