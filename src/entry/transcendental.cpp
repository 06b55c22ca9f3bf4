#include "entry/transcendental.h"

#include <cstdint>
#include <limits>
#include <optional>

// Each function is evaluated quickly in binary128 (relative error below 2^-106, about
// 1 µs). Only when that result lies within 2^-102 of a point halfway between two extended
// numbers, about once in 2^38 arguments, is it evaluated again in doubled binary128
// (error below 2^-220, about 0.1 ms), which settles the rounding for any argument not
// closer than that to a halfway point. Nothing here computes in long double, so the
// x87 control word plays no part; long doubles are only converted.

namespace machcalc::arith {
namespace {

// Binary128, done in software by the compiler's support library: every operation is
// correctly rounded, so it gives the same bits on every build.
__extension__ typedef __float128 quad;

// A binary128 constant as the exact sum of its leading 64 bits and the rest: no rounding,
// at compile time or at run time, can enter it.
constexpr quad q(long double high, double low) { return static_cast<quad>(high) + static_cast<quad>(low); }

// An unevaluated sum hi + lo with |lo| ≤ half an ulp of hi: about 226 bits, for the
// careful evaluations. The error-free steps are Dekker's and Knuth's; the operations
// keep a relative error of a few 2^-226.
struct Wide {
    quad hi;
    quad lo;
};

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

// ---- Constants, rounded to binary128 (and, for the Wide ones, the remainder again).

constexpr quad kTwoOverPi = q(0x1.45f306dc9c882a54p-1L, -0x1.ec541705658p-71);

// π/2 in pieces of at most 77 bits, 385 bits in all: k times a piece is exact for every
// k < 2^36, and what the pieces leave out stays far below what the careful path needs.
constexpr quad kHalfPiPieces[] = {
    q(0x1.921fb54442d1846ap+0L, -0x1.d9cp-66),       q(-0x1.9d747f23e32ed6fep-79L, 0x1.384p-145),
    q(-0x1.dd660ce2ff7d1056p-157L, -0x1.c5p-223),    q(0x1.39b22514a08798e4p-235L, -0x1.7f6p-300),
    q(-0x1.1083573261962de8p-314L, 0x1.b3p-379),
};

constexpr Wide kHalfPi = {q(0x1.921fb54442d1846ap+0L, -0x1.d9cceba3f92p-66),
                          q(0x1.cd129024e088a67cp-115L, 0x1.8e804177d4c8p-180)};

// atan(j/16), j = 0…16.
constexpr Wide kAtanOfSixteenths[] = {
    {q(0.0L, 0.0), q(0.0L, 0.0)},
    {q(0x1.ff55bb72cfde9c6ep-5L, -0x1.a6c3691f8e9p-71), q(0x1.aa26338259eb3a96p-121L, 0x1.6e1c3d4fc02p-187)},
    {q(0x1.fd5ba9aac2f6dc66p-4L, -0x1.bb433b060bbcp-70), q(0x1.def1672afb2bb35cp-120L, -0x1.b744db2a2082p-185)},
    {q(0x1.7b97b4bce5b02268p-3L, 0x1.ec2d3e207272p-68), q(-0x1.6f0d8a5fe52f8ebap-119L, -0x1.3543e9656c38p-184)},
    {q(0x1.f5b75f92c80dd62ap-3L, 0x1.b71e7bd7de88p-68), q(0x1.7e5aa7fa90388b38p-118L, 0x1.b5bd1d3b3e48p-185)},
    {q(0x1.362773707ebcbcd4p-2L, -0x1.d2a25b396c28p-68), q(-0x1.9afeeb6e0f5e9a16p-118L, 0x1.7ffd69640304p-183)},
    {q(0x1.6f61941e4def08e8p-2L, -0x1.d5737b748c06p-67), q(-0x1.dbe613de34428d5ep-116L, 0x1.5cc4733e5ca4p-181)},
    {q(0x1.a64eec3cc23fcb6cp-2L, 0x1.09f257a4007ap-67), q(-0x1.d9323ff7e45bd3ccp-118L, 0x1.cf0999dfe3c4p-183)},
    {q(0x1.dac670561bb4f68ap-2L, 0x1.bf9117b2f0eap-67), q(0x1.a06dc282b0e4c39cp-118L, -0x1.fe3a61d2323p-186)},
    {q(0x1.0657e94db30cfc54p-1L, 0x1.2da8272d8694p-66), q(0x1.5c0f1155cd8774dep-116L, -0x1.0ea8e508c38p-186)},
    {q(0x1.1e00babdefeb3f36p-1L, 0x1.720d7859971p-66), q(0x1.ba3c8c533f03295ap-115L, -0x1.1461584b725cp-181)},
    {q(0x1.345f01cce37bb44p-1L, 0x1.089be388814p-66), q(-0x1.8864a3721f3d16ecp-117L, -0x1.51c43c5970c4p-183)},
    {q(0x1.4978fa3269ee1248p-1L, 0x1.9a87f2a457d8p-68), q(0x1.64f71f84344f7596p-115L, -0x1.8637ade666ap-182)},
    {q(0x1.5d58987169b181p-1L, 0x1.4725e2f3e52p-68), q(0x1.c280dd0ad190fcp-118L, -0x1.d9fbbf86b83cp-184)},
    {q(0x1.700a7c5784633ce8p-1L, -0x1.a692d56f7adcp-67), q(-0x1.de16142899f759c4p-115L, 0x1.a80a012155f6p-180)},
    {q(0x1.819d0b7158a4cc82p-1L, -0x1.d88a74ee45b4p-66), q(-0x1.76ca9c45e61442f2p-118L, -0x1.09c8f7eb986p-184)},
    {q(0x1.921fb54442d1846ap-1L, -0x1.d9cceba3f92p-67), q(0x1.cd129024e088a67cp-116L, 0x1.8e804177d4c8p-181)},
};

// 1/n!, n = 0…29, for the quick sine and cosine.
constexpr quad kInverseFactorials[] = {
    q(0x1p+0L, 0.0),  // 1/0!
    q(0x1p+0L, 0.0),  // 1/1!
    q(0x1p-1L, 0.0),  // 1/2!
    q(0x1.5555555555555556p-3L, -0x1.555555555556p-68),  // 1/3!
    q(0x1.5555555555555556p-5L, -0x1.555555555556p-70),  // 1/4!
    q(0x1.1111111111111112p-7L, -0x1.dddddddddddep-72),  // 1/5!
    q(0x1.6c16c16c16c16c16p-10L, 0x1.82d82d82d82ep-75),  // 1/6!
    q(0x1.a01a01a01a01a01ap-13L, 0x1.a01a01a01ap-85),  // 1/7!
    q(0x1.a01a01a01a01a01ap-16L, 0x1.a01a01a01ap-88),  // 1/8!
    q(0x1.71de3a556c7338fap-19L, 0x1.583911ca002ep-84),  // 1/9!
    q(0x1.27e4fb7789f5c72ep-22L, 0x1.e02da7d4ccf2p-87),  // 1/10!
    q(0x1.ae64567f544e38fep-26L, 0x1.d1f92e0df71cp-92),  // 1/11!
    q(0x1.1eed8eff8d897b54p-29L, 0x1.36a61eb3fa14p-95),  // 1/12!
    q(0x1.6124613a86d097cap-33L, 0x1.c198e91d7b4p-100),  // 1/13!
    q(0x1.93974a8c07c9d20cp-37L, -0x1.483ae881706cp-103),  // 1/14!
    q(0x1.ae7f3e733b81f11ep-41L, -0x1.e6a53c45cd4p-107),  // 1/15!
    q(0x1.ae7f3e733b81f11ep-45L, -0x1.e6a53c45cd4p-111),  // 1/16!
    q(0x1.952c77030ad4a6b2p-49L, 0x1.81465ddc6cp-115),  // 1/17!
    q(0x1.6827863b97d977bcp-53L, -0x1.ff6ef2ba7aaap-118),  // 1/18!
    q(0x1.2f49b4681415724cp-57L, 0x1.43d876f72ceap-122),  // 1/19!
    q(0x1.e542ba402022507ap-62L, 0x1.395a57f1e176p-127),  // 1/20!
    q(0x1.71b8ef6dcf5718bep-66L, 0x1.e28df9dcdc8ap-131),  // 1/21!
    q(0x1.0ce396db7f852946p-70L, -0x1.e6de90198e28p-135),  // 1/22!
    q(0x1.761b413163819d98p-75L, -0x1.1e3ec8a0276p-141),  // 1/23!
    q(0x1.f2cf01972f577ccap-80L, 0x1.2d019f2a7628p-146),  // 1/24!
    q(0x1.3f3ccdd165fa8d4ep-84L, 0x1.129065ddbc44p-150),  // 1/25!
    q(0x1.88e85fc6a4e59a38p-89L, 0x1.e40a174d602ap-154),  // 1/26!
    q(0x1.d1ab1c2dccea320ap-94L, 0x1.3431e2ba84eep-159),  // 1/27!
    q(0x1.0a18a2635085d374p-98L, -0x1.d1d71e55ab98p-165),  // 1/28!
    q(0x1.259f98b4358ad7acp-103L, -0x1.cf188990ed7p-171),  // 1/29!
};

// 1/(2k + 1), k = 0…11, for the quick arctangent.
constexpr quad kInverseOdds[] = {
    q(0x1p+0L, 0.0),  // 1/1
    q(0x1.5555555555555556p-2L, -0x1.555555555556p-67),  // 1/3
    q(0x1.999999999999999ap-3L, -0x1.999999999998p-69),  // 1/5
    q(0x1.2492492492492492p-3L, 0x1.249249249248p-69),  // 1/7
    q(0x1.c71c71c71c71c71cp-4L, 0x1.c71c71c71c7p-70),  // 1/9
    q(0x1.745d1745d1745d18p-4L, -0x1.745d1745d174p-69),  // 1/11
    q(0x1.3b13b13b13b13b14p-4L, -0x1.3b13b13b13bp-70),  // 1/13
    q(0x1.1111111111111112p-4L, -0x1.dddddddddddep-69),  // 1/15
    q(0x1.e1e1e1e1e1e1e1e2p-5L, -0x1.e1e1e1e1e1ep-73),  // 1/17
    q(0x1.af286bca1af286bcp-5L, 0x1.435e50d79436p-70),  // 1/19
    q(0x1.8618618618618618p-5L, 0x1.86186186186p-71),  // 1/21
    q(0x1.642c8590b21642c8p-5L, 0x1.642c8590b218p-71),  // 1/23
};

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
std::optional<long double> rounded_if_clear(quad y) {
    const quad margin = y * kQuickTolerance;
    const long double low = static_cast<long double>(y - margin);
    const long double high = static_cast<long double>(y + margin);
    if (low == high) return low;
    return std::nullopt;
}

// The extended number nearest v.hi + v.lo. The conversion rounds v.hi alone; that is
// also right for the sum unless v.hi lies exactly halfway between two extended
// numbers, where the sign of v.lo decides.
long double nearest(Wide v) {
    const long double e = static_cast<long double>(v.hi);
    const quad d = v.hi - static_cast<quad>(e);  // exact
    if (d == 0 || v.lo == 0) return e;
    // Halfway exactly when e + 2d, the point as far beyond v.hi, is an extended number.
    const quad beyond = v.hi + d;  // exact
    const long double other = static_cast<long double>(beyond);
    if (static_cast<quad>(other) != beyond) return e;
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

constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

quad magnitude(long double x) {
    const quad v = x;
    return v < 0 ? -v : v;
}

// For tan and cos: the reduced angle, or nothing for NaN, ±∞ and angles past the limit.
std::optional<Reduced> reduced_angle(long double radians) {
    const quad m = magnitude(radians);
    if (!(m < kAngleLimit)) return std::nullopt;
    return reduce(m);
}

long double tan_of(long double radians, bool careful_only) {
    if (magnitude(radians) < kTiny) return radians;
    const std::optional<Reduced> a = reduced_angle(radians);
    if (!a) return kNaN;
    std::optional<long double> result;
    if (!careful_only) result = rounded_if_clear(tan_quick(*a));
    if (!result) result = nearest(tan_careful(*a));
    return radians < 0 ? -*result : *result;
}

long double cos_of(long double radians, bool careful_only) {
    if (magnitude(radians) < kTiny) return 1;
    const std::optional<Reduced> a = reduced_angle(radians);
    if (!a) return kNaN;
    std::optional<long double> result;
    if (!careful_only) result = rounded_if_clear(cos_quick(*a));
    if (!result) result = nearest(cos_careful(*a));
    return *result;
}

long double atan_of(long double x, bool careful_only) {
    if (x != x) return kNaN;
    const quad m = magnitude(x);
    if (m < kTiny) return x;
    std::optional<long double> result;
    if (!(m < kAtanFlat)) result = nearest(kHalfPi);
    if (!result && !careful_only) result = rounded_if_clear(atan_quick(m));
    if (!result) result = nearest(atan_careful(m));
    return x < 0 ? -*result : *result;
}

}  // namespace

long double tan_extended(long double radians) { return tan_of(radians, false); }
long double cos_extended(long double radians) { return cos_of(radians, false); }
long double atan_extended(long double x) { return atan_of(x, false); }

long double tan_extended_careful(long double radians) { return tan_of(radians, true); }
long double cos_extended_careful(long double radians) { return cos_of(radians, true); }
long double atan_extended_careful(long double x) { return atan_of(x, true); }

}  // namespace machcalc::arith
