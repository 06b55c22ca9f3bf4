#pragma once
// A non-negative decimal number held exactly, for the cut list's products and total.
//
// Written here rather than taken from a library: only addition and multiplication of
// non-negative numbers are needed, and Debian's decimal and big-number libraries
// (mpdecimal, GMP) are compiled C libraries of which the archive has no build for the
// Windows and WebAssembly compilers this code is also built with.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace machcalc::cli {

class ExactDecimal {
public:
    ExactDecimal() = default;  // zero

    // Digits with at most one decimal point and an optional exponent ("69.9", "12",
    // "1.23457e+006", "5e-004"); nullopt for anything else, a sign included.
    static std::optional<ExactDecimal> parse(std::string_view text);

    ExactDecimal operator+(const ExactDecimal& other) const;
    ExactDecimal operator*(const ExactDecimal& other) const;
    bool operator==(const ExactDecimal& other) const { return text() == other.text(); }

    // Written out without exponent, leading zeros or trailing zeros after the point:
    // "1234570", "0.135", "0".
    std::string text() const;

private:
    ExactDecimal(std::vector<std::uint8_t> digits, int places);
    ExactDecimal with_places(int places) const;

    std::vector<std::uint8_t> digits_;  // the value times 10^places_, least significant digit first
    int places_ = 0;                    // digits after the decimal point, ≥ 0
};

}  // namespace machcalc::cli
