#pragma once
// The extended number the formulas compute with: a sign, a 64-bit significand and an
// exponent, the x87's extended format done with integers. Every operation is rounded once
// to 64 bits, to nearest, ties to even, and gives the bits the x87 gives with 64-bit
// precision and every exception masked, on any CPU.
//
// Hand-written because no library offers it: the CPUs other than x86 have no 64-bit-
// significand format, and computing in a wider one and rounding afterwards rounds twice.
//
// Exponents reach from the x87's smallest subnormal to its largest finite number;
// results below its normal range are rounded to the subnormal precision as the x87
// rounds them, and kept normalised here.
#include <bit>
#include <cstdint>

#include "entry/bit_cast.h"

namespace machcalc::arith {

// For products and quotients of two significands.
__extension__ typedef unsigned __int128 Uint128;

class Extended {
public:
    // The exponent range of the x87's normal numbers.
    static constexpr std::int32_t kMinExponent = -16382;
    static constexpr std::int32_t kMaxExponent = 16383;

    constexpr Extended() = default;  // +0
    // Exact widening, as the x87 loads a double or single (a signalling NaN is quietened);
    // implicit, so that the formulas read as written.
    Extended(double value);
    Extended(float value);

    // value = significand × 2^(exponent − 63); the significand's top bit is set.
    static constexpr Extended finite(bool negative, std::int32_t exponent, std::uint64_t significand) {
        return {negative, exponent, significand};
    }
    static constexpr Extended zero(bool negative) { return {negative, kZeroExponent, 0}; }
    static constexpr Extended infinity(bool negative) { return {negative, kSpecialExponent, kTopBit}; }
    // A quiet NaN: the significand's two top bits are set.
    static constexpr Extended nan(bool negative, std::uint64_t significand) {
        return {negative, kSpecialExponent, significand | kTopBit | kQuietBit};
    }
    // What the x87 gives for an invalid operation such as 0/0 or ∞ − ∞.
    static constexpr Extended default_nan() { return nan(true, 0); }

    constexpr bool negative() const { return negative_; }
    constexpr std::int32_t exponent() const { return exponent_; }  // of a finite non-zero number
    constexpr std::uint64_t significand() const { return significand_; }
    constexpr bool is_zero() const { return exponent_ == kZeroExponent; }
    constexpr bool is_infinity() const { return exponent_ == kSpecialExponent && significand_ == kTopBit; }
    constexpr bool is_nan() const { return exponent_ == kSpecialExponent && significand_ != kTopBit; }
    constexpr bool is_finite() const { return exponent_ != kSpecialExponent; }

    // Correctly rounded narrowing: subnormal results, overflow to infinity, NaNs as the
    // x87 stores them (sign and leading payload bits kept).
    double to_double() const;
    float to_single() const;

    // Compares representations: NaNs with the same bits are equal, +0 and −0 are not.
    friend constexpr bool operator==(const Extended&, const Extended&) = default;

    friend constexpr Extended operator-(Extended x) {
        x.negative_ = !x.negative_;
        return x;
    }
    friend Extended operator+(Extended a, Extended b);
    friend Extended operator-(Extended a, Extended b) {
        return b.is_nan() ? propagated_nan(a, b) : a + -b;  // a NaN passes on with its own sign
    }
    friend Extended operator*(Extended a, Extended b);
    friend Extended operator/(Extended a, Extended b);
    friend Extended square_root(Extended x);

    // The number nearest m × 2^(exponent − 127), m's top bit set; an operation whose exact
    // result has bits beyond m's sets m's lowest bit, which then stands for them.
    static Extended nearest(bool negative, std::int32_t exponent, Uint128 m) {
        if (exponent < kMinExponent || exponent > kMaxExponent) [[unlikely]]
            return rounded_outside_normal_range(negative, exponent, m);
        std::uint64_t high = static_cast<std::uint64_t>(m >> 64);
        const std::uint64_t low = static_cast<std::uint64_t>(m);
        if (low > kTopBit || (low == kTopBit && (high & 1))) {
            if (++high == 0) {
                high = kTopBit;
                if (++exponent > kMaxExponent) return infinity(negative);
            }
        }
        return {negative, exponent, high};
    }

private:
    using Wide = Uint128;

    static constexpr std::int32_t kZeroExponent = -0x40000000;
    static constexpr std::int32_t kSpecialExponent = 0x40000000;
    static constexpr std::uint64_t kTopBit = 1ULL << 63;
    static constexpr std::uint64_t kQuietBit = 1ULL << 62;

    constexpr Extended(bool negative, std::int32_t exponent, std::uint64_t significand)
        : negative_(negative), exponent_(exponent), significand_(significand) {}

    static Extended rounded_outside_normal_range(bool negative, std::int32_t exponent, Wide m);

    // The bits of the IEEE format with the given field widths nearest this number.
    template <int kFractionBits, int kExponentBits>
    std::uint64_t narrowed() const;
    // This number made of an IEEE format's bits.
    template <int kFractionBits, int kExponentBits>
    static Extended widened(std::uint64_t bits);

    // The result when an operand is zero, infinite or NaN.
    static Extended sum_of_special(Extended a, Extended b);
    static Extended product_of_special(Extended a, Extended b);
    static Extended quotient_of_special(Extended a, Extended b);
    // The NaN the x87 passes on when an operand is one.
    static Extended propagated_nan(Extended a, Extended b);

    bool negative_ = false;
    std::int32_t exponent_ = kZeroExponent;
    std::uint64_t significand_ = 0;
};

inline Extended operator*(Extended a, Extended b) {
    if (!a.significand_ || !b.significand_ || !a.is_finite() || !b.is_finite()) [[unlikely]]
        return Extended::product_of_special(a, b);
    const bool negative = a.negative_ != b.negative_;
    Extended::Wide p = static_cast<Extended::Wide>(a.significand_) * b.significand_;  // in [2^126, 2^128)
    std::int32_t exponent = a.exponent_ + b.exponent_ + 1;
    if (!(p >> 127)) {
        p <<= 1;
        --exponent;
    }
    return Extended::nearest(negative, exponent, p);
}

inline Extended operator/(Extended a, Extended b) {
    if (!a.significand_ || !b.significand_ || !a.is_finite() || !b.is_finite()) [[unlikely]]
        return Extended::quotient_of_special(a, b);
    const bool negative = a.negative_ != b.negative_;
    // The dividend shifted so that the quotient has exactly 64 bits; the remainder
    // decides the rounding.
    const bool at_least_one = a.significand_ >= b.significand_;
    const Extended::Wide n = static_cast<Extended::Wide>(a.significand_) << (at_least_one ? 63 : 64);
    const std::uint64_t q = static_cast<std::uint64_t>(n / b.significand_);
    const std::uint64_t r = static_cast<std::uint64_t>(n) - q * b.significand_;
    const std::uint64_t rest = b.significand_ - r;
    // Below the quotient's last bit: nothing, less than a half, a half or more.
    const std::uint64_t below = r == 0 ? 0 : r < rest ? 1 : r == rest ? Extended::kTopBit : Extended::kTopBit + 1;
    const std::int32_t exponent = a.exponent_ - b.exponent_ - (at_least_one ? 0 : 1);
    return Extended::nearest(negative, exponent, static_cast<Extended::Wide>(q) << 64 | below);
}

inline Extended operator+(Extended a, Extended b) {
    if (!a.significand_ || !b.significand_ || !a.is_finite() || !b.is_finite()) [[unlikely]]
        return Extended::sum_of_special(a, b);
    if (a.exponent_ < b.exponent_ || (a.exponent_ == b.exponent_ && a.significand_ < b.significand_)) {
        const Extended larger = b;
        b = a;
        a = larger;
    }
    // Both at bit 126, the smaller shifted right by the exponents' difference; what falls
    // off sets its lowest bit, which then stands for it in the rounding.
    const Extended::Wide big = static_cast<Extended::Wide>(a.significand_) << 63;
    Extended::Wide small = static_cast<Extended::Wide>(b.significand_) << 63;
    const std::int32_t shift = a.exponent_ - b.exponent_;
    if (shift >= 127) {
        small = 1;
    } else if (shift > 0) {
        const bool lost = (small & ((static_cast<Extended::Wide>(1) << shift) - 1)) != 0;
        small = (small >> shift) | static_cast<Extended::Wide>(lost);
    }
    const Extended::Wide s = a.negative_ == b.negative_ ? big + small : big - small;
    if (s == 0) return Extended::zero(false);  // x − x is +0 when rounding to nearest
    const std::uint64_t high = static_cast<std::uint64_t>(s >> 64);
    const int leading = high ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(s));
    return Extended::nearest(a.negative_, a.exponent_ + 1 - leading, s << leading);
}

template <int kFractionBits, int kExponentBits>
inline Extended Extended::widened(std::uint64_t bits) {
    constexpr std::uint64_t kFraction = (1ULL << kFractionBits) - 1;
    constexpr std::int32_t kBiasedLimit = (1 << kExponentBits) - 1;
    constexpr std::int32_t kBias = kBiasedLimit / 2;
    constexpr int kShift = 63 - kFractionBits;
    const bool negative = (bits >> (kFractionBits + kExponentBits)) & 1;
    const std::int32_t biased = static_cast<std::int32_t>((bits >> kFractionBits) & kBiasedLimit);
    const std::uint64_t fraction = bits & kFraction;
    if (biased == kBiasedLimit) [[unlikely]]
        return fraction ? nan(negative, fraction << kShift) : infinity(negative);
    if (biased == 0) [[unlikely]] {
        if (!fraction) return zero(negative);
        const int leading = std::countl_zero(fraction);
        return {negative, 1 - kBias - kFractionBits + 63 - leading, fraction << leading};
    }
    return {negative, biased - kBias, (fraction | (1ULL << kFractionBits)) << kShift};
}

inline Extended::Extended(double value) : Extended(widened<52, 11>(machcalc::bit_cast<std::uint64_t>(value))) {}
inline Extended::Extended(float value) : Extended(widened<23, 8>(machcalc::bit_cast<std::uint32_t>(value))) {}

template <int kFractionBits, int kExponentBits>
inline std::uint64_t Extended::narrowed() const {
    constexpr std::int32_t kBiasedLimit = (1 << kExponentBits) - 1;
    constexpr std::int32_t kBias = kBiasedLimit / 2;
    constexpr int kShift = 63 - kFractionBits;
    const std::uint64_t sign = static_cast<std::uint64_t>(negative_) << (kFractionBits + kExponentBits);
    const std::uint64_t infinite = static_cast<std::uint64_t>(kBiasedLimit) << kFractionBits;
    if (!is_finite()) [[unlikely]]
        return sign | infinite | (is_nan() ? (significand_ & ~kTopBit) >> kShift : 0);
    if (is_zero()) return sign;
    const std::int32_t biased = exponent_ + kBias;
    if (biased >= kBiasedLimit) return sign | infinite;
    // Normal: the significand loses kShift bits. Subnormal: as many more as the exponent
    // lies below the normal range, all of them past 64.
    const int shift = biased >= 1 ? kShift : kShift + 1 - biased;
    if (shift > 64) return sign;
    std::uint64_t n = 0;
    if (shift == 64) {
        n = significand_ > kTopBit;  // exactly a half goes to the even 0
    } else {
        n = significand_ >> shift;
        const std::uint64_t rest = significand_ & ((1ULL << shift) - 1);
        const std::uint64_t half = 1ULL << (shift - 1);
        if (rest > half || (rest == half && (n & 1))) ++n;
    }
    if (biased < 1) return sign | n;  // a carry into the hidden bit makes the smallest normal
    // The hidden bit adds one to the exponent field; a carry out of the significand adds another.
    const std::uint64_t magnitude = (static_cast<std::uint64_t>(biased - 1) << kFractionBits) + n;
    return sign | (magnitude >= infinite ? infinite : magnitude);
}

inline double Extended::to_double() const { return machcalc::bit_cast<double>(narrowed<52, 11>()); }
inline float Extended::to_single() const {
    return machcalc::bit_cast<float>(static_cast<std::uint32_t>(narrowed<23, 8>()));
}

}  // namespace machcalc::arith
