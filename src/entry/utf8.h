#pragma once
// Walking UTF-8 text by code points.
#include <cstddef>
#include <string_view>

namespace machcalc {

// Decodes the code point at text[pos] and moves pos past it. A malformed byte comes
// back as U+FFFD and pos moves one byte on, so that no rule ever takes it for a digit.
char32_t next_code_point(std::string_view text, std::size_t& pos);

}  // namespace machcalc
