#pragma once
// The core speaks UTF-8, Windows UTF-16.
#include <string>
#include <string_view>

namespace machcalc {

std::wstring utf16(std::string_view utf8);
std::string utf8(std::wstring_view utf16);

}  // namespace machcalc
