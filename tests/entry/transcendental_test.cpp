#include "entry/transcendental.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "entry/binary128.h"

// The reference: libquadmath's functions on x86-64 (declared here: their header sits in
// GCC's private include directory, where clang does not look); elsewhere the C library's
// long double functions, which are binary128 there.
#if defined(__x86_64__)
extern "C" {
machcalc::arith::binary128::quad tanq(machcalc::arith::binary128::quad);
machcalc::arith::binary128::quad cosq(machcalc::arith::binary128::quad);
machcalc::arith::binary128::quad atanq(machcalc::arith::binary128::quad);
}
#else
inline long double tanq(long double x) { return std::tan(x); }
inline long double cosq(long double x) { return std::cos(x); }
inline long double atanq(long double x) { return std::atan(x); }
#endif

namespace machcalc::arith {
namespace {

using binary128::nearest_extended;
using binary128::quad;

// The cases are written as long double literals of at most 64 bits, exact in every
// build's long double.
Extended extended(long double x) { return nearest_extended(static_cast<quad>(x)); }

constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();
constexpr long double kInfinity = std::numeric_limits<long double>::infinity();
constexpr long double kHalfPi = 0x1.921fb54442d1846ap+0L;  // π/2 rounded to 64 bits

std::string hex(Extended v) {
    char text[80];
    std::snprintf(text, sizeof text, "%s%s0x%016llxp%+d", v.negative() ? "-" : "",
                  v.is_nan() ? "NaN " : v.is_infinity() ? "inf " : "", static_cast<unsigned long long>(v.significand()),
                  v.is_finite() && !v.is_zero() ? v.exponent() - 63 : 0);
    return text;
}

struct Function {
    const char* name;
    Extended (*quick)(Extended);    // the function the formulas call
    Extended (*careful)(Extended);  // its fallback, which must agree everywhere
    quad (*reference)(quad);
};

const Function kTan{"tan", tan_extended, tan_extended_careful, tanq};
const Function kCos{"cos", cos_extended, cos_extended_careful, cosq};
const Function kAtan{"atan", atan_extended, atan_extended_careful, atanq};

struct Case {
    long double x;
    long double expected;
    const char* why;
};

class TranscendentalTest : public ::testing::Test {
protected:
    static void expect_cases(const Function& f, const Case* begin, const Case* end) {
        for (const Case* c = begin; c != end; ++c) {
            for (auto* evaluate : {f.quick, f.careful}) {
                const Extended x = extended(c->x), expected = extended(c->expected);
                const Extended got = evaluate(x);
                EXPECT_EQ(got, expected) << f.name << (evaluate == f.careful ? " (careful)" : "") << "(" << hex(x)
                                         << ") = " << hex(got) << ", expected " << hex(expected) << ": " << c->why;
            }
        }
    }
};

// The edges of each domain.
TEST_F(TranscendentalTest, HandlesZeroTinyHugeInfiniteAndNaN) {
    constexpr long double kSmallest = 0x1p-16445L;                  // the x87's smallest subnormal
    constexpr long double kLargest = 0x1.fffffffffffffffep+16383L;  // and its largest number
    const Case tan_cases[] = {
        {0.0L, 0.0L, "+0"},
        {-0.0L, -0.0L, "−0"},
        {kSmallest, kSmallest, "the smallest subnormal"},
        {-0x1p-34L, -0x1p-34L, "small enough to be its own tangent"},
        {0x1p36L, kNaN, "past the exact reduction"},
        {-0x1p36L, kNaN, "past the exact reduction"},
        {kLargest, kNaN, "past the exact reduction"},
        {kInfinity, kNaN, "+∞"},
        {-kInfinity, kNaN, "−∞"},
        {kNaN, kNaN, "NaN"},
    };
    const Case cos_cases[] = {
        {0.0L, 1.0L, "+0"},
        {-0.0L, 1.0L, "−0"},
        {kSmallest, 1.0L, "the smallest subnormal"},
        {-0x1p-34L, 1.0L, "small enough for 1"},
        {0x1p36L, kNaN, "past the exact reduction"},
        {kLargest, kNaN, "past the exact reduction"},
        {kInfinity, kNaN, "+∞"},
        {-kInfinity, kNaN, "−∞"},
        {kNaN, kNaN, "NaN"},
    };
    const Case atan_cases[] = {
        {0.0L, 0.0L, "+0"},
        {-0.0L, -0.0L, "−0"},
        {-kSmallest, -kSmallest, "the smallest subnormal"},
        {0x1p-34L, 0x1p-34L, "small enough to be its own arctangent"},
        {0x1p100L, kHalfPi, "2^100"},
        {0x1.fffffffffffffp+1023L, kHalfPi, "the largest double"},
        {-kLargest, -kHalfPi, "the largest extended"},
        {kInfinity, kHalfPi, "+∞"},
        {-kInfinity, -kHalfPi, "−∞"},
        {kNaN, kNaN, "NaN"},
    };
    expect_cases(kTan, std::begin(tan_cases), std::end(tan_cases));
    expect_cases(kCos, std::begin(cos_cases), std::end(cos_cases));
    expect_cases(kAtan, std::begin(atan_cases), std::end(atan_cases));
}

// Expected values from a separate 800-bit computation. "Midpoint" is the point halfway
// between two extended numbers; the closer the true value lies to one (relative
// distances given), the more precision it takes to round it right. Within about 2^-102
// the careful evaluation decides, and for the extended arguments within 2^-113 binary128
// alone would round the wrong way. "glibc" cases are ones where tanl, cosl or atanl of
// the Linux C runtime give a different double.
const Case kTanCases[] = {
    {0x1.8p-33L, 0x1.8p-33L, "just past the shortcut for small angles"},
    {0x1.fffffffffffffp-32L, 0x1.fffffffffffff002p-32L, "x³/3 is more than half an ulp of x"},
    {0x1.5p-26L, 0x1.5000000000000c1p-26L, "21·2^-30: x + x³/3 is a midpoint, the true value 2^-105 above it"},
    {-0x1.bp-26L, -0x1.b0000000000019a2p-26L, "−27·2^-30: 2^-104 beyond a midpoint"},
    {0x1.4ffffffffffffb2ep-26L, 0x1.500000000000073ep-26L, "2^-116 above a midpoint"},
    {0x1.4ffffffffffffb2cp-26L, 0x1.500000000000073ap-26L, "2^-115 below a midpoint"},
    {0x1.affffffffffff5bep-26L, 0x1.b000000000000f5ep-26L, "2^-115 below a midpoint"},
    {0x1.b7800efb26d4dp-1L, 0x1.2865ad71bb66c9e4p+0L, "2^-85 below a midpoint"},
    {0x1.921fb54442d18p-1L, 0x1.fffffffffffff72cp-1L, "the double nearest π/4: just below 1"},
    {0x1.0c152382d7366p+0L, 0x1.bb67ae8584cac622p+0L, "the double nearest π/3"},
    {0x1.921fb54442d18p+0L, 0x1.d02967c31cdb4e0cp+53L, "the double nearest π/2"},
    {0x1.921fb54442d1846ap+0L, -0x1.14a3c09b557b46bep+65L, "the extended nearest π/2, past it"},
    {0x1.6c6cbc45dc8dep+5L, -0x1.66b9ebc4850c66c8p+60L, "the double below 2^36 nearest a multiple of π/2"},
    {0x1.19f53b995cd9e858p+9L, -0x1.28e526840f7ade4p+67L, "an extended 2^-67 from a multiple of π/2"},
    {0x1.dcd65p+29L, 0x1.4d8b249e3dba6af4p-1L, "10^9"},
    {0x1.fffffffffffffffep+35L, 0x1.744cf7af177e1698p+2L, "the largest angle reduced"},
    {0x1.688c01d647693p+0L, 0x1.8697f5057f1aa802p+2L, "glibc"},
    {0x1.18b64107a31ap+0L, 0x1.f2b0ffe1d41d6802p+0L, "glibc"},
    {0x1.6992d82f1c555p-1L, 0x1.b4b49002e8172802p-1L, "glibc"},
    {0x1.1e7b46efd2599p+0L, 0x1.07d0bd118adb68p+1L, "glibc"},
};

const Case kCosCases[] = {
    {0x1.8p-33L, 0x1p+0L, "just past the shortcut for small angles"},
    {0x1p-32L, 0x1p+0L, "2^-32: 1 − x²/2 is a midpoint, the true value 2^-133 above it"},
    {-0x1.8p-31L, 0x1.fffffffffffffff8p-1L, "−3·2^-32: 2^-126 above a midpoint"},
    {0x1.4p-30L, 0x1.ffffffffffffffe8p-1L, "5·2^-32: 2^-123 above a midpoint"},
    {0x1.fp-28L, 0x1.fffffffffffffc4p-1L, "31·2^-32: 2^-113 above a midpoint"},
    {0x1.94p-26L, 0x1.ffffffffffffd828p-1L, "101·2^-32: 2^-106 above a midpoint"},
    {0x1.f00000000000004ep-28L, 0x1.fffffffffffffc3ep-1L, "2^-120 below a midpoint"},
    {0x1.94000000000002ap-26L, 0x1.ffffffffffffd826p-1L, "2^-115 below a midpoint"},
    {0x1.5fa6c7ef6ec3dp-1L, 0x1.8be99e1b1f5ea018p-1L, "2^-85 below a midpoint"},
    {0x1.921fb54442d18p-1L, 0x1.6a09e667f3bccc28p-1L, "the double nearest π/4"},
    {0x1.0c152382d7366p+0L, 0x1.ffffffffffffe53ep-2L, "the double nearest π/3: just below 1/2"},
    {0x1.921fb54442d18p+0L, 0x1.1a62633145c06e0ep-54L, "the double nearest π/2"},
    {0x1.921fb54442d1846ap+0L, -0x1.d9cceba3f91f1976p-66L, "the extended nearest π/2, past it"},
    {-0x1.6c6cbc45dc8dep+5L, -0x1.6d61b58c99c42f14p-61L, "the double below 2^36 nearest a multiple of π/2"},
    {0x1.19f53b995cd9e858p+9L, 0x1.b979cbc96a72d5fp-68L, "an extended 2^-67 from a multiple of π/2"},
    {0x1.dcd65p+29L, 0x1.acff8c736423381ep-1L, "10^9"},
    {0x1.fffffffffffffffep+35L, 0x1.5af85fd74681bb4cp-3L, "the largest angle reduced"},
    {0x1.8f52a3ded20cep+0L, 0x1.6686dde36a0c6802p-7L, "glibc"},
    {0x1.7ac4782ac36d7p+0L, 0x1.752f269de35be802p-4L, "glibc"},
    {0x1.6e1b1035d98ecp+0L, 0x1.1f3207fb71a70802p-3L, "glibc"},
    {0x1.7a6c38c105bbap+0L, 0x1.7aad279496f6a802p-4L, "glibc"},
};

const Case kAtanCases[] = {
    {0x1.8p-33L, 0x1.8p-33L, "just past the shortcut for small arguments"},
    {0x1.fffffffffffffp-32L, 0x1.ffffffffffffeffep-32L, "x³/3 is more than half an ulp of x"},
    {0x1.5p-26L, 0x1.4ffffffffffff3f2p-26L, "21·2^-30: x − x³/3 is a midpoint, the true value 2^-105 above it"},
    {-0x1.bp-26L, -0x1.afffffffffffe66p-26L, "−27·2^-30: 2^-103 beyond a midpoint"},
    {0x1.500000000000073cp-26L, 0x1.4ffffffffffffb2ep-26L, "2^-118 above a midpoint"},
    {0x1.500000000000073ep-26L, 0x1.4ffffffffffffb2ep-26L, "2^-115 below a midpoint"},
    {0x1.b000000000000f5ep-26L, 0x1.affffffffffff5bep-26L, "2^-114 above a midpoint"},
    {0x1p-5L, 0x1.ffd55bba97624a84p-6L, "1/32, halfway between sixteenths"},
    {0x1.1p-1L, 0x1.f40dd0b541417cb8p-2L, "17/32, halfway between sixteenths"},
    {0x1.fffffffffffffp-1L, 0x1.921fb54442d17c6ap-1L, "just below 1"},
    {0x1p+0L, 0x1.921fb54442d1846ap-1L, "1"},
    {0x1.0000000000001p+0L, 0x1.921fb54442d1946ap-1L, "just past 1"},
    {-0x1.fp+4L, -0x1.89de605acdbb2876p+0L, "−31"},
    {0x1.dc746c36dd86fp+64L, 0x1.921fb54442d1846ap+0L, "2^-83 from a midpoint"},
    {0x1.8ee90ff6c373ep+149L, 0x1.921fb54442d1846ap+0L, "10^45"},
    {0x1.8d3620a98de4p-1L, 0x1.51d2de22904d17fep-1L, "glibc"},
    {0x1.c138d90285daep+43L, 0x1.921fb54442bf4802p+0L, "glibc"},
    {0x1.fef4c4a3715dfp+13L, 0x1.921bb32cb4a718p+0L, "glibc"},
    {0x1.3417b2fd2ba4fp+26L, 0x1.921fb50f150a4802p+0L, "glibc"},
};

TEST_F(TranscendentalTest, RoundsHardAndTellingCasesCorrectly) {
    expect_cases(kTan, std::begin(kTanCases), std::end(kTanCases));
    expect_cases(kCos, std::begin(kCosCases), std::end(kCosCases));
    expect_cases(kAtan, std::begin(kAtanCases), std::end(kAtanCases));
}

#if defined(__x86_64__)
// The routines must not lean on the x87 unit's settings, which differ between C
// runtimes at start-up: the same results with 53- and 24-bit precision and with
// rounding toward zero.
TEST_F(TranscendentalTest, IgnoresTheX87PrecisionAndRounding) {
    std::uint16_t saved = 0;
    asm volatile("fnstcw %0" : "=m"(saved));
    for (const std::uint16_t word : {0x027F, 0x007F, 0x0F7F}) {
        asm volatile("fldcw %0" : : "m"(word));
        SCOPED_TRACE("control word " + std::to_string(word));
        expect_cases(kTan, std::begin(kTanCases), std::end(kTanCases));
        expect_cases(kCos, std::begin(kCosCases), std::end(kCosCases));
        expect_cases(kAtan, std::begin(kAtanCases), std::end(kAtanCases));
    }
    asm volatile("fldcw %0" : : "m"(saved));
}
#endif

// libquadmath's tanq, cosq and atanq are good to a few ulps of binary128; where that
// leaves the extended rounding open (a chance of about 2^-40 an argument) the argument
// is skipped.
std::optional<Extended> rounded_reference(quad r) {
    const quad margin = r * static_cast<quad>(0x1p-104L);
    const Extended low = nearest_extended(r - margin);
    const Extended high = nearest_extended(r + margin);
    if (low == high) return low;
    return std::nullopt;
}

enum class Spread { Uniform, LogUniform };

struct Sweep {
    const Function& f;
    Spread spread;
    double low, high;  // for LogUniform, the magnitudes; the sign is random
    bool extended;     // a full 64-bit significand rather than a double
    int count;
};

void run(const Sweep& s, bool careful) {
    std::mt19937_64 random(20261213);
    std::uniform_real_distribution<double> uniform(s.low, s.high);
    std::uniform_real_distribution<double> exponent(std::log2(s.low), std::log2(s.high));
    std::uniform_int_distribution<int> low_bits(0, 2047);
    int skipped = 0, failed = 0;
    for (int i = 0; i < s.count; ++i) {
        long double x = s.spread == Spread::Uniform ? uniform(random) : std::exp2(exponent(random));
        if (s.spread == Spread::LogUniform && random() % 2 == 1) x = -x;
        // The 11 bits a double lacks, below its last one.
        if (s.extended) x += x * 0x1p-53L * (low_bits(random) * 0x1p-11L);
        // A binary128 long double keeps more than 64 bits of that sum: the reference takes
        // the 64-bit argument the functions take.
        const Extended argument = extended(x);
        const std::optional<Extended> expected = rounded_reference(s.f.reference(binary128::to_quad(argument)));
        if (!expected) {
            ++skipped;
            continue;
        }
        const Extended got = careful ? s.f.careful(argument) : s.f.quick(argument);
        if (got != *expected && ++failed <= 10)
            ADD_FAILURE() << s.f.name << (careful ? " (careful)" : "") << "(" << hex(argument) << ") = " << hex(got)
                          << ", expected " << hex(*expected);
    }
    EXPECT_EQ(failed, 0) << s.f.name;
    EXPECT_LT(skipped, 3) << s.f.name;
}

// The ranges the formulas use: triangle angles below 90° (and their tiny extremes),
// arctangents of depth over circumference and of one leg over the other; then all
// angles the reduction covers.
const Sweep kSweeps[] = {
    {kTan, Spread::Uniform, 0.0, 1.5707963267948966, false, 100000},
    {kCos, Spread::Uniform, 0.0, 1.5707963267948966, false, 100000},
    {kAtan, Spread::LogUniform, 1e-45, 1e45, false, 100000},
    {kTan, Spread::LogUniform, 0x1p-33, 0x1p36, false, 20000},
    {kCos, Spread::LogUniform, 0x1p-33, 0x1p36, false, 20000},
    {kTan, Spread::LogUniform, 0x1p-33, 0x1p36, true, 20000},
    {kCos, Spread::LogUniform, 0x1p-33, 0x1p36, true, 20000},
    {kAtan, Spread::LogUniform, 0x1p-33, 0x1p100, true, 20000},
};

TEST_F(TranscendentalTest, AgreesWithAHighPrecisionReference) {
    for (const Sweep& s : kSweeps) run(s, false);
}

// The careful evaluation decides only near midpoints; sweeping it alone finds its faults
// anywhere else.
TEST_F(TranscendentalTest, CarefulEvaluationAgreesWithTheReference) {
    for (Sweep s : kSweeps) {
        s.count /= 50;
        run(s, true);
    }
}

}  // namespace
}  // namespace machcalc::arith
