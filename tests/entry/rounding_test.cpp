#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>

#include "entry/number_reading.h"
#include "entry/number_text.h"
#include "entry/rounding.h"

namespace machcalc {
namespace {

TEST(PositivityTest, ComparesTheWidenedSingleWithTheThreshold) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(POSITIVE_MIN), 0x3E7AD7F29ABCAF48u);
    const struct {
        const char* text;
        bool positive;
    } cases[] = {{"0.0000001", true}, {"0.00000009", false}, {"0", false}, {"-1", false},
                 {"12abc", true},     {"abc", false},        {"1e39", true}};
    for (const auto& c : cases) EXPECT_EQ(is_positive(to_single(read_number(c.text))), c.positive) << c.text;
    EXPECT_FALSE(is_positive(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_TRUE(std::isinf(to_single(read_number("1e39"))));
}

struct Rounding {
    float value;
    int places;
    double expected;
};
class RoundToTest : public ::testing::TestWithParam<Rounding> {};

TEST_P(RoundToTest, RoundsHalvesAwayFromZero) {
    const Rounding& r = GetParam();
    EXPECT_EQ(round_to(r.value, r.places), r.expected) << r.value;
}

INSTANTIATE_TEST_SUITE_P(Values, RoundToTest,
                         ::testing::Values(Rounding{0.0625f, 3, 0.063}, Rounding{-0.0625f, 3, -0.063},
                                           Rounding{0.12345f, 4, 0.1235}, Rounding{0.00004f, 4, 0.0},
                                           Rounding{69.900433f, 3, 69.9}, Rounding{2.5f, 0, 3.0},
                                           Rounding{1234.5678f, 3, 1234.568}));

TEST(RoundToTest, KeepsTheSignOfZero) {
    EXPECT_TRUE(std::signbit(round_to(-0.0, 3)));
    EXPECT_TRUE(std::signbit(round_to(-0.00004f, 4)));
    EXPECT_EQ(number_text(to_single(round_to(-0.00004f, 4))), "0");
}

struct Text {
    float value;
    std::string text;
};
class NumberTextTest : public ::testing::TestWithParam<Text> {};

TEST_P(NumberTextTest, WritesSixSignificantDigits) { EXPECT_EQ(number_text(GetParam().value), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(
    Values, NumberTextTest,
    ::testing::Values(Text{0.1235f, "0.1235"}, Text{12.5f, "12.5"}, Text{3.0f, "3"}, Text{0.6667f, "0.6667"},
                      Text{2.0f / 3.0f, "0.666667"}, Text{1234.5678f, "1234.57"}, Text{100000.0f, "100000"},
                      Text{100000.5f, "100001"}, Text{999999.5f, "1e+006"}, Text{1234567.875f, "1.23457e+006"},
                      Text{0.0001f, "0.0001"}, Text{0.00005f, "5e-005"}, Text{-2.5f, "-2.5"}, Text{0.0f, "0"},
                      Text{-0.0f, "0"}, Text{123.45678f, "123.457"}, Text{3337.785f, "3337.78"},
                      Text{1e20f, "1e+020"}, Text{3.4028235e38f, "3.40282e+038"},
                      Text{1e-45f, "1.4013e-045"}, Text{0.000123456f, "0.000123456"},
                      Text{-0.00001234f, "-1.234e-005"}, Text{2236.068f, "2236.07"},
                      Text{std::numeric_limits<float>::infinity(), "inf"},
                      Text{-std::numeric_limits<float>::infinity(), "-inf"}));

// Where writing the digits of the single's exact value matters (bit patterns where the
// value lies next to a boundary).
INSTANTIATE_TEST_SUITE_P(
    ExactValueEdges, NumberTextTest,
    ::testing::Values(
        // A seventh digit of exactly 5, and just below it.
        Text{12345650.0f, "1.23457e+007"}, Text{12345649.0f, "1.23456e+007"}, Text{-12345650.0f, "-1.23457e+007"},
        Text{234567.5f, "234568"}, Text{8388607.5f, "8.38861e+006"},
        // Rounding up carries to 1000000, moving the decimal exponent, across the border
        // between the forms too.
        Text{9999995.0f, "1e+007"}, Text{9999994.0f, "9.99999e+006"}, Text{99999.953125f, "100000"},
        Text{999999.375f, "999999"}, Text{std::bit_cast<float>(0x38D1B711u), "0.0001"},
        Text{std::bit_cast<float>(0x38D1B710u), "9.99999e-005"}, Text{0.00099999993f, "0.001"},
        Text{1e6f, "1e+006"}, Text{0.00001f, "1e-005"},
        // Subnormals (the largest has 112 significant digits) and the smallest normal; the
        // smallest subnormal and the largest single are in the table above.
        Text{std::bit_cast<float>(0x00000003u), "4.2039e-045"}, Text{std::bit_cast<float>(0x00000004u), "5.60519e-045"},
        Text{std::bit_cast<float>(0x007FFFFFu), "1.17549e-038"}, Text{std::bit_cast<float>(0x006CE3EEu), "1e-038"},
        Text{std::numeric_limits<float>::min(), "1.17549e-038"}));

TEST(NumberTextTest, DecidesHalvesOnTheExactValueOfTheSingle) {
    // 12.34565 as a single is 12.3456497..., just below the half: rounds down.
    EXPECT_EQ(number_text(12.34565f), "12.3456");
    // 0.1234565 as a single is 0.12345650047..., just above it: rounds up.
    EXPECT_EQ(number_text(0.1234565f), "0.123457");
    // An exact half rounds away from zero.
    EXPECT_EQ(number_text(131072.5f), "131073");
    EXPECT_EQ(number_text(-131072.5f), "-131073");
}

}  // namespace
}  // namespace machcalc
