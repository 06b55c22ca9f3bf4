/*
 * Checks the two readers that turn text into the double nearest its longest leading number, along
 * with is_blank and decimal_box_number, using table-driven cases compared exactly. The tables show
 * that both readers skip leading ASCII whitespace and U+3000, accept fullwidth digits and signs,
 * take the ideographic full stop as a decimal point and D or d as an exponent mark, and yield 0
 * when no number starts the text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "entry/number_reading.h"

namespace machcalc {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// One row per text, with the result expected from text_to_number and, separately, from
// read_number, since the two part ways where a blank sits inside a number.
struct Reading {
    std::string text;
    double text_to_number;
    double read_number;
};

class ReadingTest : public ::testing::TestWithParam<Reading> {};

TEST_P(ReadingTest, GivesTheDoubleOfTheLongestLeadingNumber) {
    const Reading& r = GetParam();
    EXPECT_EQ(text_to_number(r.text), r.text_to_number) << r.text;
    EXPECT_EQ(read_number(r.text), r.read_number) << r.text;
}

// For example, "1 2.5" gives 1 from text_to_number, which stops at the space, and 12.5 from
// read_number, which steps over spaces and U+3000 between characters. A tab is not stepped over,
// so "1\t2" gives 1 from both. Overflow gives infinity and underflow gives 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadingTest,
    ::testing::Values(Reading{"12.5", 12.5, 12.5}, Reading{" 12.5", 12.5, 12.5}, Reading{"1 2.5", 1, 12.5},
                      Reading{"１２．５", 12.5, 12.5}, Reading{"12,5", 12, 12}, Reading{"12abc", 12, 12},
                      Reading{"abc", 0, 0}, Reading{"", 0, 0}, Reading{"-3", -3, -3}, Reading{"+3", 3, 3},
                      Reading{".5", 0.5, 0.5}, Reading{"5.", 5, 5}, Reading{".", 0, 0}, Reading{"-", 0, 0},
                      Reading{"1e3", 1000, 1000}, Reading{"1D3", 1000, 1000}, Reading{"1d-3", 0.001, 0.001},
                      Reading{"1e999", kInf, kInf}, Reading{"-1e999", -kInf, -kInf},
                      Reading{"1e-999", 0, 0}, Reading{"1e99999999999999999999", kInf, kInf},
                      Reading{"2e", 2, 2}, Reading{"2e+", 2, 2}, Reading{"2e+x", 2, 2},
                      Reading{"1 000", 1, 1000}, Reading{"1\u3000000", 1, 1000},
                      Reading{"\u3000\u30007", 7, 7}, Reading{"\t\n\v\f\r8", 8, 8},
                      Reading{"1\t2", 1, 1}, Reading{"２５．５", 25.5, 25.5}, Reading{"２ ０", 2, 20},
                      Reading{"１ｅ２", 100, 100}, Reading{"１Ｄ２", 100, 100}, Reading{"－４", -4, -4},
                      Reading{"0x1A", 0, 0}, Reading{"1/2", 1, 1}, Reading{"50%", 50, 50},
                      Reading{"inf", 0, 0}, Reading{"nan", 0, 0}, Reading{"1.2.3", 1.2, 1.2},
                      Reading{"0.1", 0.1, 0.1}, Reading{"7.8 5", 7.8, 7.85},
                      Reading{"１２a", 12, 12}, Reading{"\xff""12", 0, 0}, Reading{"12。5", 12.5, 12.5},
                      Reading{"１２。５", 12.5, 12.5}, Reading{"1 2。5", 1, 12.5}, Reading{"。5", 0.5, 0.5},
                      Reading{"1.2。3", 1.2, 1.2}, Reading{"\xC0\xB0", 0, 0}, Reading{"\xE0\x80\xB1", 0, 0},
                      Reading{"1\xC0\xB0", 1, 1}, Reading{"\xED\xA0\x80""5", 0, 0},
                      Reading{"\xF4\x90\x80\x80""5", 0, 0}));

TEST(ReadingTest, RoundsCorrectlyToTheNearestDouble) {
    // Halfway between 1 and the next double, plus a little: must round up.
    EXPECT_EQ(text_to_number("1.00000000000000011102230246251565404236316680908203126"),
              std::nextafter(1.0, 2.0));
    // The smallest subnormal, so a tiny result must come back as denorm_min and not be flushed to
    // zero.
    EXPECT_EQ(text_to_number("4.9406564584124654e-324"), std::numeric_limits<double>::denorm_min());
}

TEST(ReadingTest, NegativeZeroKeepsItsSign) { EXPECT_TRUE(std::signbit(text_to_number("-0"))); }

// Any character at all, even a space or U+3000, makes a text non-blank.
TEST(ReadingTest, IsBlankOnlyWithoutAnyCharacter) {
    EXPECT_TRUE(is_blank(""));
    EXPECT_FALSE(is_blank(" "));
    EXPECT_FALSE(is_blank("\u3000"));
}

struct BoxReading {
    std::string text;
    double value;
};
class DecimalBoxReadingTest : public ::testing::TestWithParam<BoxReading> {};

TEST_P(DecimalBoxReadingTest, ReadsPlainAsciiAndTheIdeographicFullStopWithEExponentsOnly) {
    EXPECT_EQ(decimal_box_number(GetParam().text), GetParam().value) << GetParam().text;
}

// Only ASCII digits and e exponents count here: "1d3" stops at d and gives 1, fullwidth digits
// give 0, and the fullwidth full stop ends the number, so "12．5" gives 12.
INSTANTIATE_TEST_SUITE_P(Texts, DecimalBoxReadingTest,
                         ::testing::Values(BoxReading{"12.5", 12.5}, BoxReading{"  -3e2", -300},
                                           BoxReading{"1d3", 1}, BoxReading{"１２", 0},
                                           BoxReading{"12abc", 12}, BoxReading{"-", 0}, BoxReading{"", 0},
                                           BoxReading{"12。5", 12.5}, BoxReading{"12．5", 12}));

}  // namespace
}  // namespace machcalc
