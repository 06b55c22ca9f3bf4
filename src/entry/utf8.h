#pragma once
// Walking UTF-8 text by code points, and checking that a text is UTF-8 at all and holds
// only what a box takes as text.
#include <cstddef>
#include <optional>
#include <string_view>

namespace machcalc {

// Decodes the code point at text[pos] and moves pos past it. A byte that does not start
// a well-formed character (overlong forms, surrogates and code points beyond U+10FFFF
// are none) comes back as U+FFFD and pos moves one byte on, so that no rule ever takes
// it for a digit.
char32_t next_code_point(std::string_view text, std::size_t& pos);

// The offset of the first byte that does not start a well-formed character, or nullopt.
// A cut list saved in another encoding (a spreadsheet's local code page) is refused as
// a whole rather than half understood.
std::optional<std::size_t> first_invalid_utf8(std::string_view text);

// Whether the text holds a C0 control character or DEL: a box takes typed characters,
// and a control character is a key, not text.
bool has_control_character(std::string_view text);

}  // namespace machcalc
