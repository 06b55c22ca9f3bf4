/*
 * Moves window text between UTF-16 windows and UTF-8 strings.
 */
#include "win32/window_text.h"

#include "utf16/utf16.h"

namespace machcalc {

std::wstring window_text(HWND window) {
    // The extra slot takes GetWindowTextW's terminating null; resizing to the returned count drops
    // it.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

void set_window_text(HWND window, std::string_view utf8) { SetWindowTextW(window, utf16(utf8).c_str()); }

}  // namespace machcalc
