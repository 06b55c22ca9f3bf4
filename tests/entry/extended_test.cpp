// The extended arithmetic's rounding and special values, on every build (the x87
// differential test covers far more, on x86-64 only). Expected bits are the x87's.
#include "entry/extended.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

namespace machcalc::arith {
namespace {

// Double infinity, which the case tables widen implicitly into Extended.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A positive finite Extended whose exponent is that of the normalised value, with the
// significand's top bit set. For example, bits(0, 1ULL << 63) is 1.0, and bits(-1,
// 0xFFFFFFFFFFFFFFFF) is 1 − 2^-64.
Extended bits(std::int32_t exponent, std::uint64_t significand) { return Extended::finite(false, exponent, significand); }

enum class Operation { Sum, Difference, Product, Quotient, SquareRoot };

struct OperationCase {
    Operation operation;
    // For a square root, b is ignored, so the rows pass 0.0.
    Extended a, b;  // b unused for the square root
    Extended expected;
    const char* why;
};

// Any operation other than the four binary ones falls to the default branch and takes the square
// root of a.
Extended apply(const OperationCase& c) {
    switch (c.operation) {
        case Operation::Sum: return c.a + c.b;
        case Operation::Difference: return c.a - c.b;
        case Operation::Product: return c.a * c.b;
        case Operation::Quotient: return c.a / c.b;
        default: return square_root(c.a);
    }
}

// Near 1 the spacing of values is 2^-63. Adding 2^-64 is therefore an exact tie, and it goes to
// whichever neighbour has an even significand. Below 1 the spacing halves to 2^-64, so 1 − 2^-64
// is exact, and 1 − 2^-65 is a tie that rounds back to 1.
TEST(ExtendedTest, RoundsOnceToNearestWithTiesToEvenAndGivesTheX87sSpecialValues) {
    const Extended one_up = bits(0, 0x8000000000000001);  // 1 + 2^-63, odd
    // The two NaNs differ in sign and payload, so the rows can show which operand's NaN a result
    // carries.
    const Extended nan_small = Extended::nan(false, 0x1234), nan_large = Extended::nan(true, 0x5678);
    // The difference row shows that smallest_normal is bits(-16382, 2^63). The smallest subnormal
    // lies 63 binades lower, at 2^-16445, which is the spacing of the whole subnormal grid.
    const Extended smallest_normal = bits(Extended::kMinExponent, 1ULL << 63);
    const Extended smallest_subnormal = bits(Extended::kMinExponent - 63, 1ULL << 63);
    // Subnormal tie example: bits(-16382, 0x8000000000000001) × 0.5 is 2^-16383 × (1 + 2^-63). At
    // that exponent the grid keeps only 62 fraction bits, so the 2^-63 is exactly half a step and
    // rounds to the even neighbour below.
    const OperationCase cases[] = {
        {Operation::Sum, 1.0, 0x1p-64, 1.0, "a tie goes to the even 1"},
        {Operation::Sum, one_up, 0x1p-64, bits(0, 0x8000000000000002), "a tie goes to the even neighbour above"},
        {Operation::Sum, 1.0, 0x1.0000000000001p-64, one_up, "just past the tie"},
        {Operation::Difference, 1.0, 0x1p-64, bits(-1, 0xFFFFFFFFFFFFFFFF), "borrows below one without loss"},
        {Operation::Difference, 1.0, 0x1.8p-65, bits(-1, 0xFFFFFFFFFFFFFFFF), "three quarters of an ulp below one"},
        {Operation::Difference, 1.0, 0x1p-65, 1.0, "half an ulp below one: the tie goes to the even 1"},
        {Operation::Sum, bits(0, ~0ULL), 0x1p-64, 2.0, "carries out of the significand"},
        {Operation::Difference, 0.1, 0.1, 0.0, "x − x is +0"},
        {Operation::Sum, -0.0, -0.0, -0.0, "−0 + −0 is −0"},
        {Operation::Difference, -0.0, 0.0, -0.0, "−0 − +0 is −0"},
        {Operation::Sum, kInfinity, -kInfinity, Extended::default_nan(), "∞ − ∞ is the x87's NaN"},
        {Operation::Product, bits(0, ~0ULL), bits(0, ~0ULL), bits(1, 0xFFFFFFFFFFFFFFFE), "the 128-bit product rounds down"},
        {Operation::Product, 0.0, kInfinity, Extended::default_nan(), "0 × ∞"},
        {Operation::Product, -0.0, 3.0, -0.0, "a zero keeps its sign"},
        {Operation::Product, bits(9000, 1ULL << 63), bits(9000, 1ULL << 63), kInfinity, "past the x87's range"},
        {Operation::Quotient, 1.0, 3.0, bits(-2, 0xAAAAAAAAAAAAAAAB), "1/3 rounds up"},
        {Operation::Quotient, 2.0, 3.0, bits(-1, 0xAAAAAAAAAAAAAAAB), "2/3 rounds up"},
        {Operation::Quotient, 1.0, 0.0, kInfinity, "x/0 is ∞"},
        {Operation::Quotient, 1.0, -0.0, -kInfinity, "x/−0 is −∞"},
        {Operation::Quotient, 0.0, 0.0, Extended::default_nan(), "0/0 is the x87's NaN"},
        {Operation::Quotient, 1.0, kInfinity, 0.0, "x/∞ is 0"},
        {Operation::SquareRoot, 2.0, 0.0, bits(0, 0xB504F333F9DE6484), "√2"},
        {Operation::SquareRoot, 9.0, 0.0, 3.0, "an exact root"},
        {Operation::SquareRoot, 0x1p-1074, 0.0, bits(-537, 1ULL << 63), "√ of the smallest subnormal double"},
        {Operation::SquareRoot, -0.0, 0.0, -0.0, "√−0 is −0"},
        {Operation::SquareRoot, -1.0, 0.0, Extended::default_nan(), "√−1 is the x87's NaN"},
        {Operation::SquareRoot, kInfinity, 0.0, kInfinity, "√∞"},
        {Operation::Sum, nan_small, 1.0, nan_small, "a NaN passes on"},
        {Operation::Difference, 1.0, nan_large, nan_large, "a NaN passes on with its sign"},
        {Operation::Product, nan_small, nan_large, nan_large, "of two NaNs, the larger significand"},
        {Operation::Product, smallest_normal, 0.5, bits(-16383, 1ULL << 63), "half the smallest normal is a subnormal"},
        {Operation::Product, bits(-16382, 0x8000000000000001), 0.5, bits(-16383, 1ULL << 63),
         "a tie on the subnormal grid goes to the even neighbour below"},
        {Operation::Product, bits(-16382, 0x8000000000000003), 0.5, bits(-16383, 0x8000000000000004),
         "a tie on the subnormal grid goes to the even neighbour above"},
        {Operation::Product, smallest_subnormal, 0.75, smallest_subnormal, "three quarters of the smallest subnormal"},
        {Operation::Product, smallest_subnormal, 0.5, 0.0, "half the smallest subnormal goes to 0"},
        {Operation::Quotient, -smallest_normal, 4.0, -bits(-16384, 1ULL << 63), "a negative subnormal quotient"},
        {Operation::Difference, bits(-16382, 0x8000000000000001), smallest_normal, smallest_subnormal,
         "a difference that cancels into the subnormals is exact"},
        {Operation::Sum, smallest_subnormal, smallest_subnormal, bits(-16444, 1ULL << 63), "two subnormals add exactly"},
    };
    // Each row runs the same check, and its why text is streamed into the failure message.
    for (const OperationCase& c : cases) EXPECT_EQ(apply(c), c.expected) << c.why;
}

struct NarrowingCase {
    Extended x;
    // A double's 64 bits, or a single's 32 bits held in the low half.
    std::uint64_t expected;  // the double's or single's bits
    const char* why;
};

// A double keeps 52 fraction bits, so the significand's low 11 bits are cut. In 0x8000000000000400
// the cut bits are exactly half a step, so the value ties to the even 1.0. With 0xC00 the kept bit
// is odd, so it rounds up to fraction 2.
TEST(ExtendedTest, NarrowsToTheNearestDoubleAndSingle) {
    const NarrowingCase to_double[] = {
        {bits(0, 0x8000000000000400), 0x3FF0000000000000, "a tie goes to the even 1"},
        {bits(0, 0x8000000000000C00), 0x3FF0000000000002, "a tie goes to the even neighbour above"},
        {bits(0, 0x8000000000000401), 0x3FF0000000000001, "just past the tie"},
        {bits(1023, 0xFFFFFFFFFFFFFBFF), 0x7FEFFFFFFFFFFFFF, "just below the tie past the largest double"},
        {bits(1023, 0xFFFFFFFFFFFFFC00), 0x7FF0000000000000, "the tie past the largest double overflows"},
        {bits(-1075, 0x8000000000000000), 0x0000000000000000, "half the smallest subnormal goes to 0"},
        {bits(-1075, 0x8000000000000001), 0x0000000000000001, "just more than half"},
        {bits(-1023, 0xFFFFFFFFFFFFFFFF), 0x0010000000000000, "rounds up into the normal range"},
        {Extended::default_nan(), 0xFFF8000000000000, "the x87's NaN"},
        {Extended::nan(false, 0x123456789ABCDEF), 0x7FF82468ACF13579, "a NaN keeps its leading payload"},
        {-Extended(kInfinity), 0xFFF0000000000000, "−∞"},
        {-Extended(0.0), 0x8000000000000000, "−0"},
    };
    // The results are compared as bits so that minus zero and NaN payloads are checked too, which
    // == on doubles would not do.
    for (const NarrowingCase& c : to_double)
        EXPECT_EQ(std::bit_cast<std::uint64_t>(c.x.to_double()), c.expected) << c.why;

    // A single keeps 23 fraction bits, so 40 bits are cut. In 0x8000008000000000 the cut bits are
    // exactly half a step.
    const NarrowingCase to_single[] = {
        {bits(0, 0x8000008000000000), 0x3F800000, "a tie goes to the even 1"},
        {bits(127, 0xFFFFFF8000000000), 0x7F800000, "the tie past the largest single overflows"},
        {bits(-150, 0x8000000000000000), 0x00000000, "half the smallest subnormal goes to 0"},
        {bits(-150, 0xC000000000000000), 0x00000001, "three quarters of it"},
        {bits(-200, 0x8000000000000000), 0x00000000, "far below"},
    };
    for (const NarrowingCase& c : to_single)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(c.x.to_single()), c.expected) << c.why;
}

// Widening adds only zero bits. For example, 0.1f keeps its 24-bit significand 0xCCCCCD at the
// top, followed by zeros.
TEST(ExtendedTest, WidensExactly) {
    EXPECT_EQ(Extended(0x1p-1074), bits(-1074, 1ULL << 63)) << "the smallest subnormal double";
    EXPECT_EQ(Extended(0x1p-149f), bits(-149, 1ULL << 63)) << "the smallest subnormal single";
    EXPECT_EQ(Extended(0.1f), bits(-4, 0xCCCCCD0000000000)) << "a single";
    EXPECT_EQ(Extended(std::bit_cast<double>(0x7FF0000000000001ULL)), Extended::nan(false, 0x800))
        << "a signalling NaN is quietened";
}

}  // namespace
}  // namespace machcalc::arith
