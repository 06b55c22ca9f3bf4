#pragma once
// Invariants of the entry rules: reading a text, the text of a single, rounding.
#include <string_view>

namespace machcalc::fuzz {

// Reads the text every way a box is read; each value must be a number, and its
// single and its rounding to 3 and 4 places must keep their invariants.
void check_reading(std::string_view text);

// A decimal entry box given the text: typed, it keeps only ASCII digits, "-", "." and
// control characters; normalised, it shows a text that normalises to itself.
void check_decimal_box(std::string_view text);

// number_text of any single: "nan", "inf" and "-inf" for those; otherwise at most six
// significant digits, within half a unit of the sixth digit of the single, and a text
// whose single is shown by that same text again.
void check_number_text(float value);

// round_to of any double: infinities and not-a-number unchanged; a finite value moves
// by at most half a unit of the last place, keeps its sign, rounds again to itself and
// mirrors under negation.
void check_round_to(double value, int places);

}  // namespace machcalc::fuzz
