#pragma once
// The arithmetic every formula uses: each operation runs on widened operands with a
// 64-bit significand (the x87's extended precision, done in software so that every CPU
// gives the same bits) and its result is rounded to a double. Singles appear only where a
// formula narrows with to_single.
#include <limits>

#include "entry/extended.h"
#include "entry/transcendental.h"

namespace machcalc::arith {

static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559,
              "singles and doubles must be IEEE 754 binary32 and binary64");

// π to ten decimals, not the full-precision value: the ramp angle and the triangle
// solver use it, for every conversion between degrees and radians too.
inline constexpr double kTenDecimalPi = 3.1415926535;

inline double rounded(Extended x) { return x.to_double(); }

inline double sum(Extended a, Extended b) { return rounded(a + b); }
inline double difference(Extended a, Extended b) { return rounded(a - b); }
inline double quotient(Extended a, Extended b) { return rounded(a / b); }
inline double square(Extended a) { return rounded(a * a); }

// A product of several factors is one operation: the factors are multiplied left to
// right in extended precision and only the product is rounded to a double.
template <class... Factors>
double product(Extended first, Factors... rest) {
    Extended p = first;
    ((p = p * Extended(rest)), ...);
    return rounded(p);
}

// Our own, not the C runtime's: the runtimes of the Linux and Windows builds round
// differently, and the same entries must give the same line on both.
inline double tan(Extended radians) { return rounded(tan_extended(radians)); }
inline double cos(Extended radians) { return rounded(cos_extended(radians)); }
inline double atan(Extended x) { return rounded(atan_extended(x)); }
inline double sqrt(Extended x) { return rounded(square_root(x)); }

}  // namespace machcalc::arith
