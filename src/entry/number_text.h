#pragma once
#include <string>

namespace machcalc {

// The text of a single: at most 6 significant digits, halves rounded away from zero,
// fixed notation for decimal exponents -4..5 and otherwise d.ddddde+XXX with at least
// three exponent digits. Zero of either sign is "0"; infinities are "inf" and "-inf",
// not-a-number is "nan".
std::string number_text(float value);

}  // namespace machcalc
