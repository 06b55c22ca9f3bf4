#include "entry/transcendental.h"

#include "entry/binary128.h"
#include "entry/transcendental_constants.h"

#include <cstdint>
#include <optional>

// Each function is evaluated quickly in binary128 (relative error below 2^-106, about
// 1 µs). Only when that result lies within 2^-102 of a point halfway between two extended
// numbers, about once in 2^38 arguments, is it evaluated again in doubled binary128
// (error below 2^-220, about 0.1 ms), which settles the rounding for any argument not
// closer than that to a halfway point. Extended numbers are converted to binary128 and
// back by their bits.

namespace machcalc::arith {
namespace {

using binary128::nearest_extended;
using binary128::q;
using binary128::quad;
using binary128::to_quad;
using binary128::Wide;

// Wide's operations. The error-free steps are Dekker's and Knuth's; the operations keep a
// relative error of a few 2^-226.

Wide fast_two_sum(quad a, quad b) {  // |a| ≥ |b|, or a == 0
    const quad s = a + b;
    return {s, b - (s - a)};
}

Wide two_sum(quad a, quad b) {
    const quad s = a + b;
    const quad b_part = s - a;
    return {s, (a - (s - b_part)) + (b - b_part)};
}

// Halves of at most 56 bits, whose products are exact.
Wide split(quad a) {
    constexpr quad kSplitter = q(0x1p57L + 1.0L, 0.0);
    const quad t = kSplitter * a;
    const quad high = t - (t - a);
    return {high, a - high};
}

Wide two_product(quad a, quad b) {
    const quad p = a * b;
    const Wide x = split(a);
    const Wide y = split(b);
    return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

Wide operator-(Wide x) { return {-x.hi, -x.lo}; }

Wide operator+(Wide x, quad y) {
    const Wide s = two_sum(x.hi, y);
    return fast_two_sum(s.hi, s.lo + x.lo);
}

Wide operator+(Wide x, Wide y) {
    const Wide s = two_sum(x.hi, y.hi);
    const Wide t = two_sum(x.lo, y.lo);
    const Wide v = fast_two_sum(s.hi, s.lo + t.hi);
    return fast_two_sum(v.hi, v.lo + t.lo);
}

Wide operator-(Wide x, Wide y) { return x + -y; }

Wide operator*(Wide x, quad y) {
    const Wide p = two_product(x.hi, y);
    return fast_two_sum(p.hi, p.lo + x.lo * y);
}

Wide operator*(Wide x, Wide y) {
    const Wide p = two_product(x.hi, y.hi);
    return fast_two_sum(p.hi, p.lo + (x.hi * y.lo + x.lo * y.hi));
}

Wide operator/(Wide x, Wide y) {
    const quad first = x.hi / y.hi;
    const Wide rest = x - y * first;
    const quad second = rest.hi / y.hi;
    const quad third = (rest - y * second).hi / y.hi;
    return fast_two_sum(first, second) + third;
}

Wide wide(quad x) { return {x, 0}; }

// ---- Constants (the tables are in transcendental_constants.h).

using binary128::kAtanOfSixteenths;
using binary128::kHalfPi;
using binary128::kHalfPiPieces;
using binary128::kInverseFactorials;
using binary128::kInverseOdds;
using binary128::kTwoOverPi;

// Below this, tan x and atan x round to x and cos x to 1: x³/3 and x²/2 stay under a
// quarter of an ulp.
constexpr quad kTiny = q(0x1p-33L, 0.0);
// Angles from here on are beyond the exact reduction (k × piece must stay exact).
constexpr quad kAngleLimit = q(0x1p36L, 0.0);
// Beyond this atan x is π/2 less at most 2^-100, which cannot move it across a rounding
// boundary of 64 bits (π/2 lies more than a quarter of an ulp from one): the result is
// π/2's.
constexpr quad kAtanFlat = q(0x1p100L, 0.0);
// The quick evaluations are good to better than 2^-106 (relative); a result is trusted
// when everything within 2^-102 of it rounds the same way.
constexpr quad kQuickTolerance = q(0x1p-102L, 0.0);

// ---- Rounding to 64 bits.

// The extended number nearest y when everything within y·2^-102 rounds to it too;
// otherwise nothing, and the careful evaluation decides.
std::optional<Extended> rounded_if_clear(quad y) {
    const quad margin = y * kQuickTolerance;
    const Extended low = nearest_extended(y - margin);
    const Extended high = nearest_extended(y + margin);
    if (low == high) return low;
    return std::nullopt;
}

// The extended number nearest v.hi + v.lo. The conversion rounds v.hi alone; that is
// also right for the sum unless v.hi lies exactly halfway between two extended
// numbers, where the sign of v.lo decides.
Extended nearest(Wide v) {
    const Extended e = nearest_extended(v.hi);
    const quad d = v.hi - to_quad(e);  // exact
    if (d == 0 || v.lo == 0) return e;
    // Halfway exactly when e + 2d, the point as far beyond v.hi, is an extended number.
    const quad beyond = v.hi + d;  // exact
    const Extended other = nearest_extended(beyond);
    if (to_quad(other) != beyond) return e;
    return (v.lo > 0) == (d > 0) ? other : e;
}

// ---- Angles: x = r + k·π/2, |r| ≤ π/4 (by a hair more when x·2/π falls next to a half).

struct Reduced {
    Wide r;
    int quadrant;  // k mod 4
};

Reduced reduce(quad x) {  // 0 ≤ x < kAngleLimit
    constexpr quad kIntegerShift = q(0x1p112L, 0.0);
    const quad k = (x * kTwoOverPi + kIntegerShift) - kIntegerShift;
    if (k == 0) return {wide(x), 0};
    // Sterbenz: x and k times the first piece are within a factor of 2, so the
    // difference is exact; the remaining pieces are subtracted in doubled precision.
    Wide r = wide(x - k * kHalfPiPieces[0]);
    for (int i = 1; i < 5; ++i) r = r + -(k * kHalfPiPieces[i]);
    return {r, static_cast<int>(static_cast<std::int64_t>(k) & 3)};
}

// Taylor series: for |r| ≤ 0.8 the first omitted term is below 2^-116 of the result.
quad sin_quick(quad r) {
    const quad z = r * r;
    quad s = kInverseFactorials[29];
    for (int n = 27; n >= 3; n -= 2) s = kInverseFactorials[n] - z * s;
    return r - r * z * s;
}

quad cos_quick(quad r) {
    const quad z = r * r;
    quad c = kInverseFactorials[28];
    for (int n = 26; n >= 2; n -= 2) c = kInverseFactorials[n] - z * c;
    return 1 - z * c;
}

// The same series to r^51 and r^52 (first omitted term below 2^-240), dividing out
// the factorials as they come.
Wide sin_careful(Wide r) {
    const Wide z = r * r;
    Wide s = wide(1);
    for (int m = 25; m >= 1; --m) s = -(z * s / wide(2 * m * (2 * m + 1))) + 1;
    return r * s;
}

Wide cos_careful(Wide r) {
    const Wide z = r * r;
    Wide c = wide(1);
    for (int m = 26; m >= 1; --m) c = -(z * c / wide((2 * m - 1) * 2 * m)) + 1;
    return c;
}

quad tan_quick(const Reduced& a) {
    const quad s = sin_quick(a.r.hi);
    const quad c = cos_quick(a.r.hi);
    return a.quadrant % 2 == 0 ? s / c : -c / s;
}

Wide tan_careful(const Reduced& a) {
    const Wide s = sin_careful(a.r);
    const Wide c = cos_careful(a.r);
    return a.quadrant % 2 == 0 ? s / c : -(c / s);
}

quad cos_quick(const Reduced& a) {
    switch (a.quadrant) {
        case 0: return cos_quick(a.r.hi);
        case 1: return -sin_quick(a.r.hi);
        case 2: return -cos_quick(a.r.hi);
        default: return sin_quick(a.r.hi);
    }
}

Wide cos_careful(const Reduced& a) {
    switch (a.quadrant) {
        case 0: return cos_careful(a.r);
        case 1: return -sin_careful(a.r);
        case 2: return -cos_careful(a.r);
        default: return sin_careful(a.r);
    }
}

// ---- Arctangent of 0 ≤ x < kAtanFlat. With t = x, or 1/x past 1, and c = j/16 the
// nearest sixteenth, atan t = atan c + atan u, u = (t − c)/(1 + t·c), |u| ≤ 1/32; for x
// past 1, atan x = π/2 − atan t. (t − c is exact: t and c are within a factor of 2.)

int nearest_sixteenth(quad t) { return static_cast<int>(t * 16 + q(0.5L, 0.0)); }

quad atan_quick(quad x) {
    const bool inverted = x > 1;
    const quad t = inverted ? 1 / x : x;
    const int j = nearest_sixteenth(t);
    const quad c = static_cast<quad>(j) / 16;
    const quad u = (t - c) / (1 + t * c);
    // Series to u^23: the first omitted term is below 2^-124 of u.
    const quad z = u * u;
    quad s = kInverseOdds[11];
    for (int k = 10; k >= 1; --k) s = kInverseOdds[k] - z * s;
    const quad atan_u = u - u * z * s;
    const Wide& a = kAtanOfSixteenths[j];
    if (!inverted) return a.hi + (a.lo + atan_u);
    return (kHalfPi.hi - a.hi) + ((kHalfPi.lo - a.lo) - atan_u);
}

Wide atan_careful(quad x) {
    const bool inverted = x > 1;
    const Wide t = inverted ? wide(1) / wide(x) : wide(x);
    const int j = nearest_sixteenth(t.hi);
    const quad c = static_cast<quad>(j) / 16;
    const Wide u = (t + -c) / (t * c + 1);
    // Series to u^49: the first omitted term is below 2^-255 of u.
    const Wide z = u * u;
    Wide s = wide(1) / wide(49);
    for (int k = 23; k >= 1; --k) s = wide(1) / wide(2 * k + 1) - z * s;
    const Wide atan_u = u - u * z * s;
    const Wide& a = kAtanOfSixteenths[j];
    return inverted ? (kHalfPi - a) - atan_u : a + atan_u;
}

constexpr Extended kNaN = Extended::nan(false, 0);

quad magnitude(Extended x) { return to_quad(x.negative() ? -x : x); }

// For tan and cos: the reduced angle, or nothing for NaN, ±∞ and angles past the limit.
std::optional<Reduced> reduced_angle(Extended radians) {
    const quad m = magnitude(radians);
    if (!(m < kAngleLimit)) return std::nullopt;
    return reduce(m);
}

Extended tan_of(Extended radians, bool careful_only) {
    if (magnitude(radians) < kTiny) return radians;
    const std::optional<Reduced> a = reduced_angle(radians);
    if (!a) return kNaN;
    std::optional<Extended> result;
    if (!careful_only) result = rounded_if_clear(tan_quick(*a));
    if (!result) result = nearest(tan_careful(*a));
    return radians.negative() ? -*result : *result;
}

Extended cos_of(Extended radians, bool careful_only) {
    if (magnitude(radians) < kTiny) return 1.0;
    const std::optional<Reduced> a = reduced_angle(radians);
    if (!a) return kNaN;
    std::optional<Extended> result;
    if (!careful_only) result = rounded_if_clear(cos_quick(*a));
    if (!result) result = nearest(cos_careful(*a));
    return *result;
}

Extended atan_of(Extended x, bool careful_only) {
    if (x.is_nan()) return kNaN;
    const quad m = magnitude(x);
    if (m < kTiny) return x;
    std::optional<Extended> result;
    if (!(m < kAtanFlat)) result = nearest(kHalfPi);
    if (!result && !careful_only) result = rounded_if_clear(atan_quick(m));
    if (!result) result = nearest(atan_careful(m));
    return x.negative() ? -*result : *result;
}

}  // namespace

Extended tan_extended(Extended radians) { return tan_of(radians, false); }
Extended cos_extended(Extended radians) { return cos_of(radians, false); }
Extended atan_extended(Extended x) { return atan_of(x, false); }

Extended tan_extended_careful(Extended radians) { return tan_of(radians, true); }
Extended cos_extended_careful(Extended radians) { return cos_of(radians, true); }
Extended atan_extended_careful(Extended x) { return atan_of(x, true); }

}  // namespace machcalc::arith
