#include "entry/extended.h"

#include <array>

namespace machcalc::arith {
namespace {

// m / 2^shift rounded to nearest, ties to even, for shift ≥ 1.
std::uint64_t shifted_rounded(Uint128 m, int shift) {
    using Wide = Uint128;
    if (shift > 128) return 0;  // below a half
    if (shift == 128) return m > (static_cast<Wide>(1) << 127) ? 1 : 0;  // a half exactly goes to 0
    std::uint64_t n = static_cast<std::uint64_t>(m >> shift);
    const Wide rest = m & ((static_cast<Wide>(1) << shift) - 1);
    const Wide half = static_cast<Wide>(1) << (shift - 1);
    if (rest > half || (rest == half && (n & 1))) ++n;
    return n;
}

}  // namespace

Extended Extended::rounded_outside_normal_range(bool negative, std::int32_t exponent, Wide m) {
    if (exponent > kMaxExponent) return infinity(negative);
    // The x87 keeps such a result as a subnormal, a multiple of 2^(kMinExponent − 63),
    // rounded once to that; here it is held normalised. m × 2^(exponent − 127) counted in
    // those units is m / 2^(64 + kMinExponent − exponent).
    const std::uint64_t n = shifted_rounded(m, 64 + kMinExponent - exponent);
    if (n == 0) return zero(negative);
    const int leading = std::countl_zero(n);
    return {negative, kMinExponent - leading, n << leading};
}

Extended Extended::propagated_nan(Extended a, Extended b) {
    if (!b.is_nan()) return a;
    if (!a.is_nan()) return b;
    // Both NaN: the one with the larger significand; of two alike, the positive one.
    if (a.significand_ != b.significand_) return a.significand_ > b.significand_ ? a : b;
    return a.negative_ ? b : a;
}

Extended Extended::sum_of_special(Extended a, Extended b) {
    if (a.is_nan() || b.is_nan()) return propagated_nan(a, b);
    if (a.is_infinity()) return b.is_infinity() && b.negative_ != a.negative_ ? default_nan() : a;
    if (b.is_infinity()) return b;
    if (a.is_zero() && b.is_zero()) return zero(a.negative_ && b.negative_);
    return a.is_zero() ? b : a;
}

Extended Extended::product_of_special(Extended a, Extended b) {
    if (a.is_nan() || b.is_nan()) return propagated_nan(a, b);
    const bool negative = a.negative_ != b.negative_;
    if (a.is_infinity() || b.is_infinity()) return a.is_zero() || b.is_zero() ? default_nan() : infinity(negative);
    return zero(negative);
}

Extended Extended::quotient_of_special(Extended a, Extended b) {
    if (a.is_nan() || b.is_nan()) return propagated_nan(a, b);
    const bool negative = a.negative_ != b.negative_;
    if (a.is_infinity()) return b.is_infinity() ? default_nan() : infinity(negative);
    if (b.is_infinity()) return zero(negative);
    if (b.is_zero()) return a.is_zero() ? default_nan() : infinity(negative);
    return zero(negative);
}

namespace {

// ⌈√((i + 1) · 2^56)⌉ for i = 64…255: √n to 7 bits, from above, for every n in
// [2^62, 2^64) whose top byte is i.
constexpr std::array<std::uint64_t, 192> kRootsFromAbove = [] {
    std::array<std::uint64_t, 192> roots{};
    for (std::uint64_t i = 64; i < 256; ++i) {
        const std::uint64_t below = ((i + 1) << 56) - 1;
        std::uint64_t r = 0;  // ⌊√below⌋, bit by bit
        for (std::uint64_t bit = 1ULL << 31; bit != 0; bit >>= 1)
            if ((r | bit) * (r | bit) <= below) r |= bit;
        roots[i - 64] = r + 1;  // 2^32 for the last
    }
    return roots;
}();

// A whole number at least ⌊√n⌋ and at most 2 more, for n in [2^62, 2^64): three of
// Newton's steps from the table's 7 bits (each step keeps at least ⌊√n⌋).
std::uint64_t rough_square_root(std::uint64_t n) {
    std::uint64_t r = kRootsFromAbove[(n >> 56) - 64];
    for (int step = 0; step < 3; ++step) r = (r + n / r) >> 1;
    return r;
}

}  // namespace

Extended square_root(Extended x) {
    using Wide = Extended::Wide;
    if (x.is_nan() || x.is_zero()) return x;
    if (x.negative_) return Extended::default_nan();
    if (x.is_infinity()) return x;
    // x = n × 2^(2k − 126) with n in [2^126, 2^128): √x = √n × 2^(k − 63), √n in [2^63, 2^64).
    const bool odd = (x.exponent_ & 1) != 0;
    const Wide n = static_cast<Wide>(x.significand_) << (odd ? 64 : 63);
    // From above to 32 bits by the top half's root; one Newton step from there leaves a
    // few units too many at most; then exact.
    const Wide estimate = static_cast<Wide>(rough_square_root(static_cast<std::uint64_t>(n >> 64)) + 1) << 32;
    Wide root = (estimate + n / estimate) >> 1;
    if (root >> 64) root = ~0ULL;
    while (root * root > n) --root;
    const Wide rest = n - root * root;
    // √n lies beyond root + ½ when n − root² > root (never exactly on it).
    std::uint64_t r = static_cast<std::uint64_t>(root);
    std::int32_t exponent = x.exponent_ >> 1;
    if (rest > root && ++r == 0) {
        r = Extended::kTopBit;
        ++exponent;
    }
    return {false, exponent, r};
}

}  // namespace machcalc::arith
