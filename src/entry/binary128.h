#pragma once
// The number types of transcendental.cpp, shared with its generated constant tables
// (transcendental_constants.h), and the conversions between binary128 and Extended.
#include <bit>
#include <cstdint>
#include <limits>

#include "entry/bit_cast.h"
#include "entry/extended.h"

namespace machcalc::arith::binary128 {

// Binary128, done in software by the compiler's support library: every operation is
// correctly rounded, so it gives the same bits on every build. x86-64 has it as
// __float128; on arm64 and in WebAssembly it is long double itself.
#if defined(__x86_64__)
__extension__ typedef __float128 quad;
#else
using quad = long double;
static_assert(std::numeric_limits<long double>::digits == 113, "long double must be binary128 here");
#endif
static_assert(sizeof(quad) == sizeof(Uint128) && std::endian::native == std::endian::little,
              "binary128's bits are read as a little-endian 128-bit integer");

// A binary128 constant as the exact sum of its leading 64 bits and the rest: no rounding,
// at compile time or at run time, can enter it. (long double holds 64 bits or more on
// every build.)
constexpr quad q(long double high, double low) { return static_cast<quad>(high) + static_cast<quad>(low); }

// An unevaluated sum hi + lo with |lo| ≤ half an ulp of hi: about 226 bits, for the
// careful evaluations.
struct Wide {
    quad hi;
    quad lo;
};

inline constexpr int kFractionBits = 112;
inline constexpr std::int32_t kBias = 16383;  // the same as the x87's
inline constexpr std::int32_t kBiasedLimit = 0x7FFF;

// Exactly: binary128 has the x87's exponent range and more significand.
inline quad to_quad(Extended x) {
    const Uint128 sign = static_cast<Uint128>(x.negative()) << 127;
    const Uint128 infinite = static_cast<Uint128>(kBiasedLimit) << kFractionBits;
    if (x.is_zero()) return machcalc::bit_cast<quad>(sign);
    const Uint128 fraction = static_cast<Uint128>(x.significand() & ~(1ULL << 63)) << (kFractionBits - 63);
    if (!x.is_finite()) return machcalc::bit_cast<quad>(sign | infinite | (x.is_nan() ? fraction : 0));
    const std::int32_t biased = x.exponent() + kBias;
    if (biased >= 1) return machcalc::bit_cast<quad>(sign | static_cast<Uint128>(biased) << kFractionBits | fraction);
    // Below binary128's normal range: a subnormal there, still exact (the x87's
    // subnormals reach less far down).
    const Uint128 whole = static_cast<Uint128>(x.significand()) << (kFractionBits - 63);
    return machcalc::bit_cast<quad>(sign | whole >> (1 - biased));
}

// The Extended nearest y, ties to even.
inline Extended nearest_extended(quad y) {
    const Uint128 bits = machcalc::bit_cast<Uint128>(y);
    const bool negative = (bits >> 127) != 0;
    const std::int32_t biased = static_cast<std::int32_t>(bits >> kFractionBits) & kBiasedLimit;
    const Uint128 fraction = bits & ((static_cast<Uint128>(1) << kFractionBits) - 1);
    if (biased == kBiasedLimit)
        return fraction ? Extended::nan(negative, static_cast<std::uint64_t>(fraction >> (kFractionBits - 63)))
                        : Extended::infinity(negative);
    if (biased == 0 && fraction == 0) return Extended::zero(negative);
    // m × 2^(exponent − 127) with m's top bit set, as Extended::nearest takes it.
    Uint128 m = biased ? fraction | static_cast<Uint128>(1) << kFractionBits : fraction;
    std::int32_t exponent = (biased ? biased : 1) - kBias;
    const std::uint64_t high = static_cast<std::uint64_t>(m >> 64);
    const int leading = high ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(m));
    m <<= leading;
    exponent -= leading - (127 - kFractionBits);
    return Extended::nearest(negative, exponent, m);
}

}  // namespace machcalc::arith::binary128
