#include "entry/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include "entry/bit_cast.h"

namespace machcalc {
namespace {

// A whole number of up to 117 decimal digits, in base-10⁹ limbs, least significant
// first: enough for the largest one a single's exact value needs, 2²⁴·5¹⁴⁹ (112 digits).
class DecimalInteger {
public:
    explicit DecimalInteger(std::uint32_t value) { limbs_[0] = value; }

    void multiply(std::uint64_t factor) {  // factor < 2³²
        std::uint64_t carry = 0;
        for (int i = 0; i < size_; ++i) {
            const std::uint64_t product = limbs_[i] * factor + carry;
            limbs_[i] = static_cast<std::uint32_t>(product % kBase);
            carry = product / kBase;
        }
        for (; carry != 0; carry /= kBase) limbs_[size_++] = static_cast<std::uint32_t>(carry % kBase);
    }

    std::string digits() const {
        std::string text = std::to_string(limbs_[size_ - 1]);
        for (int i = size_ - 2; i >= 0; --i) {
            const std::string limb = std::to_string(limbs_[i]);
            text.append(9 - limb.size(), '0');
            text += limb;
        }
        return text;
    }

private:
    static constexpr std::uint64_t kBase = 1'000'000'000;
    std::array<std::uint32_t, 13> limbs_{};
    int size_ = 1;
};

struct ExactDecimal {
    std::string digits;  // every significant digit, the first not 0
    int exponent;        // decimal exponent of the first digit
};

// The exact decimal value of a finite, non-zero single's magnitude m·2^e: for e ≥ 0 the
// whole number m·2^e, below it the digits of m·5^-e with the point moved -e places.
// Written by hand because one toolchain we build with has no floating-point
// std::to_chars, and the six-digit rule needs the exact value, not the shortest text
// that reads back nor one already rounded.
ExactDecimal exact_decimal(float magnitude) {
    const auto bits = machcalc::bit_cast<std::uint32_t>(magnitude);
    const int biased_exponent = static_cast<int>(bits >> 23);
    std::uint32_t m = bits & 0x7FFFFF;
    int e = -149;  // subnormal
    if (biased_exponent != 0) {
        m |= 0x800000;
        e = biased_exponent - 150;
    }

    DecimalInteger value(m);
    const bool doubling = e >= 0;
    // 2³⁰ and 5¹³ are the largest powers of each below 2³².
    const int step = doubling ? 30 : 13;
    for (int left = std::abs(e); left > 0; left -= step) {
        const int k = std::min(left, step);
        std::uint64_t factor = 1;
        for (int i = 0; i < k; ++i) factor *= doubling ? 2 : 5;
        value.multiply(factor);
    }
    std::string digits = value.digits();
    const int exponent = static_cast<int>(digits.size()) - 1 + std::min(e, 0);
    return {std::move(digits), exponent};
}

struct SixDigits {
    std::string digits;  // d1..d6 with trailing zeros dropped, d1 not 0
    int exponent;        // decimal exponent of d1
};

// Half away from zero, decided on the seventh digit of the exact value.
SixDigits six_significant_digits(float magnitude) {
    auto [digits, exponent] = exact_decimal(magnitude);
    digits.resize(std::max<std::size_t>(digits.size(), 7), '0');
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
