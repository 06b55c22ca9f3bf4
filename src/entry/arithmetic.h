#pragma once
// The arithmetic every formula uses: each operation runs on widened operands with a
// 64-bit significand (x87 extended precision) and its result is rounded to a double.
// Singles appear only where a formula narrows with to_single.
#include <cmath>
#include <limits>

#include "entry/transcendental.h"

namespace machcalc::arith {

using extended = long double;
static_assert(std::numeric_limits<extended>::digits == 64,
              "the formulas need long double to be the 80-bit extended format (x86)");
static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559,
              "singles and doubles must be IEEE 754 binary32 and binary64");

// π to ten decimals, not the full-precision value: the ramp angle and the triangle
// solver use it, for every conversion between degrees and radians too.
inline constexpr double kTenDecimalPi = 3.1415926535;

inline double rounded(extended x) { return static_cast<double>(x); }

inline double sum(extended a, extended b) { return rounded(a + b); }
inline double difference(extended a, extended b) { return rounded(a - b); }
inline double quotient(extended a, extended b) { return rounded(a / b); }
inline double square(extended a) { return rounded(a * a); }

// A product of several factors is one operation: the factors are multiplied left to
// right in extended precision and only the product is rounded to a double.
template <class... Factors>
double product(extended first, Factors... rest) {
    extended p = first;
    ((p *= static_cast<extended>(rest)), ...);
    return rounded(p);
}

// Our own, not the C runtime's: the runtimes of the Linux and Windows builds round
// differently, and the same entries must give the same line on both.
inline double tan(extended radians) { return rounded(tan_extended(radians)); }
inline double cos(extended radians) { return rounded(cos_extended(radians)); }
inline double atan(extended x) { return rounded(atan_extended(x)); }
inline double sqrt(extended x) { return rounded(std::sqrt(x)); }

// Sets the x87 unit to extended precision, round to nearest, all exceptions masked.
void set_extended_precision_mode();

}  // namespace machcalc::arith
