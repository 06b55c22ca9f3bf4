#pragma once
// How the text of a box becomes a number.
#include <string_view>

namespace machcalc {

// True when the text has no characters at all; spaces alone are not blank.
bool is_blank(std::string_view text);

// The longest leading decimal number of the text (full-width forms folded to ASCII,
// "。" read as a decimal point, leading white space skipped, exponent letters e, E, d
// or D), correctly rounded to the nearest double; 0 when the text holds no number.
double text_to_number(std::string_view text);

// text_to_number after every U+0020 and U+3000 has been removed.
double read_number(std::string_view text);

// The reading a decimal entry box applies when it loses the focus: plain ASCII and "。"
// only, exponent letter e or E, otherwise as text_to_number.
double decimal_box_number(std::string_view text);

}  // namespace machcalc
