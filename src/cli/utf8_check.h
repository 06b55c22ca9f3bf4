#pragma once
// Whether a text is well-formed UTF-8. A cut list saved in another encoding (a
// spreadsheet's local code page) is refused as a whole rather than half understood.
#include <cstddef>
#include <optional>
#include <string_view>

namespace machcalc::cli {

// The offset of the first byte that is not part of a well-formed UTF-8 character
// (overlong forms, surrogates and code points beyond U+10FFFF included), or nullopt.
std::optional<std::size_t> first_invalid_utf8(std::string_view text);

}  // namespace machcalc::cli
