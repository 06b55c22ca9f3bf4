#include "entry/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace machcalc {
namespace {

// Enough scientific digits to write any single exactly (a subnormal single has at
// most 105 significant digits), so that the seventh digit decides the half-away
// rounding on the exact value rather than on an already rounded one.
constexpr int kExactDigits = 112;

struct SixDigits {
    std::string digits;  // d1..d6 with trailing zeros dropped, d1 not 0
    int exponent;        // decimal exponent of d1
};

SixDigits six_significant_digits(float magnitude) {
    char buffer[kExactDigits + 16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(magnitude),
                                      std::chars_format::scientific, kExactDigits);
    const std::string_view text(buffer, result.ptr - buffer);
    const std::size_t e = text.find('e');
    int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    std::string digits;
    for (char c : text.substr(0, e))
        if (c != '.') digits.push_back(c);

    long six = std::stol(digits.substr(0, 6));
    if (digits[6] >= '5') ++six;
    if (six == 1000000) {
        six = 100000;
        ++exponent;
    }
    std::string kept = std::to_string(six);
    kept.erase(kept.find_last_not_of('0') + 1);
    return {kept, exponent};
}

}  // namespace

std::string number_text(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    if (value == 0.0f) return "0";

    const auto [digits, exponent] = six_significant_digits(std::fabs(value));
    std::string text = std::signbit(value) ? "-" : "";
    if (exponent >= -4 && exponent <= 5) {
        if (exponent >= 0) {
            std::string integer = digits.substr(0, std::min<std::size_t>(digits.size(), exponent + 1));
            integer.resize(exponent + 1, '0');
            text += integer;
            if (digits.size() > static_cast<std::size_t>(exponent + 1)) {
                text += '.';
                text.append(digits, exponent + 1);
            }
        } else {
            text += "0.";
            text.append(-exponent - 1, '0');
            text += digits;
        }
    } else {
        text += digits[0];
        if (digits.size() > 1) {
            text += '.';
            text.append(digits, 1);
        }
        const std::string magnitude = std::to_string(std::abs(exponent));
        text += exponent < 0 ? "e-" : "e+";
        text.append(magnitude.size() < 3 ? 3 - magnitude.size() : 0, '0');
        text += magnitude;
    }
    return text;
}

}  // namespace machcalc
