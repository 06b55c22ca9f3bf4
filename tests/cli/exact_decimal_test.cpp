/*
 * Checks ExactDecimal, which parses unsigned decimal text with an optional exponent and adds or
 * multiplies without rounding. As the expected texts show, results drop leading and trailing zeros
 * and write exponents out in full.
 */
#include <gtest/gtest.h>

#include <string>

#include "cli/exact_decimal.h"

namespace machcalc::cli {
namespace {

struct ArithmeticCase {
    const char* name;
    const char* a;
    char operation;
    const char* b;
    const char* expected;
};

class ExactDecimalTest : public ::testing::TestWithParam<ArithmeticCase> {};

TEST_P(ExactDecimalTest, ComputesExactly) {
    const ArithmeticCase& c = GetParam();
    // value() throws if parse refuses an operand, so each case's operands must be ones that parse
    // accepts.
    const ExactDecimal a = ExactDecimal::parse(c.a).value(), b = ExactDecimal::parse(c.b).value();
    // Any operation other than '+' multiplies.
    EXPECT_EQ((c.operation == '+' ? a + b : a * b).text(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExactDecimalTest,
    ::testing::Values(
        // In binary floating point these are 0.30000000000000004 and 0.9450000000000001.
        ArithmeticCase{"TenthsAdd", "0.1", '+', "0.2", "0.3"},
        ArithmeticCase{"ThousandthsTimesWhole", "0.135", '*', "7", "0.945"},
        ArithmeticCase{"CarryThroughThePoint", "0.999", '+', "0.001", "1"},
        ArithmeticCase{"TrailingZerosDropped", "46.358", '*', "5", "231.79"},
        ArithmeticCase{"DifferentPlaces", "209.7", '+', "0.945", "210.645"},
        ArithmeticCase{"ExponentWrittenOut", "6.99004e+009", '*', "123456789", "862967893381560000"},
        ArithmeticCase{"NegativeExponent", "5e-004", '+', "0", "0.0005"},
        ArithmeticCase{"LargestSingleTimesLargeQuantity", "3.40282e+038", '*', "1000000000000",
                       "340282000000000000000000000000000000000000000000000"},
        ArithmeticCase{"Zeros", "0", '+', "0.000", "0"},
        ArithmeticCase{"LeadingZerosDropped", "007.50", '*', "1", "7.5"}),
    [](const auto& info) { return std::string(info.param.name); });

// parse refuses signs, repeated or lone points, exponents without digits, grouping commas, inner
// spaces, and the words inf and nan. A refusal tests false.
TEST(ExactDecimalTest, RefusesWhatIsNoPlainNonNegativeNumber) {
    for (const char* text : {"", "-1", "+1", "1.2.3", ".", "e5", "1e", "1e+", "1,5", "abc", "1 0", "inf", "nan"})
        EXPECT_FALSE(ExactDecimal::parse(text)) << text;
}

}  // namespace
}  // namespace machcalc::cli
