#include <gtest/gtest.h>

#include <string>

#include "triangle/solve.h"

namespace machcalc {
namespace {

using enum TriangleQuantity;

// The values before the result line rounds them: they show the narrowing after
// every step, which three decimal places hide.
struct ChainCase {
    const char* name;
    KnownPair pair;
    TriangleQuantity first, second;
    float first_value, second_value;
    TriangleQuantity solved;
    float expected;
};

class TriangleChainTest : public ::testing::TestWithParam<ChainCase> {};

TEST_P(TriangleChainTest, NarrowsEveryStep) {
    const ChainCase& c = GetParam();
    TriangleValues known;
    known[c.first] = c.first_value;
    known[c.second] = c.second_value;

    const TriangleValues solved = complete_triangle(c.pair, known);

    EXPECT_EQ(solved[c.solved], c.expected);
    EXPECT_EQ(solved[c.first], c.first_value);
    EXPECT_EQ(solved[c.second], c.second_value);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, TriangleChainTest,
    ::testing::Values(
        ChainCase{"SideAAlphaToB", KnownPair::SideAAlpha, SideA, Alpha, 3.0f, 36.87f, SideB, 3.9999855f},
        ChainCase{"SideAAlphaToC", KnownPair::SideAAlpha, SideA, Alpha, 3.0f, 36.87f, SideC, 4.9999886f},
        ChainCase{"SideCAlphaToA", KnownPair::SideCAlpha, SideC, Alpha, 10.0f, 30.0f, SideA, 4.999999f},
        // The sum of squares is narrowed before the root (unnarrowed: 0.316227764).
        ChainCase{"SumNarrowedBeforeRoot", KnownPair::SideASideB, SideA, SideB, 0.1f, 0.3f, SideC, 0.316227794f},
        // The difference of squares likewise (unnarrowed: 0.793725431).
        ChainCase{"DifferenceNarrowedBeforeRoot", KnownPair::SideBSideC, SideB, SideC, 0.1f, 0.8f, SideA,
                  0.793725371f},
        // Near 90° the tangent magnifies the ten-place π (full π: 1.74437046e-05).
        ChainCase{"TenPlacePi", KnownPair::SideAAlpha, SideA, Alpha, 1.0f, 89.999f, SideB, 1.744375e-05f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace machcalc
