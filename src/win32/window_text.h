/*
 * Declares the UTF-8 read and write of a window's text.
 */
#pragma once
#include <windows.h>

#include <string>
#include <string_view>

namespace machcalc {

std::wstring window_text(HWND window);
void set_window_text(HWND window, std::string_view utf8);

}  // namespace machcalc
