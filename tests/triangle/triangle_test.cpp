/*
 * Drives compute_triangle through an in-memory window, so no real window system is involved. Each
 * test types the five box texts, optionally checks a target radio button, calls compute_triangle
 * once or more, and then reads the result label and the list of notices the window collected. The
 * three table suites hand their checks to expect_click_outcome. One test shows that a notice
 * leaves the previous answer in place. The last suite crosses every known pair with every target.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <tuple>
#include <string>
#include <vector>

#include "in_memory/in_memory_window.h"
#include "support/click_outcome.h"
#include "support/triangle_cases.h"
#include "triangle/triangle.h"

namespace machcalc {
namespace {

using enum Control;
using testing::expect_click_outcome;
using testing::triangle_table::BoxTexts;
using testing::triangle_table::ClickCase;
using testing::triangle_table::kInitialLabel;
using testing::triangle_table::kWrongInput;

// Side a, side b, side c, angle α, angle β, as in BoxTexts.
constexpr std::array kBoxes{直角边长a编辑框, 直角边长b编辑框, 直角边长c编辑框, 角度a编辑框, 角度b编辑框};

class TriangleClickTest : public ::testing::TestWithParam<ClickCase> {};

TEST_P(TriangleClickTest, ShowsItsNoticeOrWritesItsLine) {
    const ClickCase& c = GetParam();
    InMemoryWindow toolkit;
    // Every box gets its case's text, empty ones included, so each case fixes all five boxes
    // before the click.
    for (std::size_t i = 0; i < kBoxes.size(); ++i) toolkit.type(kBoxes[i], c.boxes[i]);
    // A case without a target leaves the radio buttons as the window starts them.
    if (c.target) toolkit.set_checked(*c.target);

    compute_triangle(toolkit);

    expect_click_outcome(toolkit, 三角函数计算标签, c.label, c.notice);
}

INSTANTIATE_TEST_SUITE_P(Classification, TriangleClickTest,
                         ::testing::ValuesIn(testing::triangle_table::kTriangleClassificationCases),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(RightAngle, TriangleClickTest,
                         ::testing::ValuesIn(testing::triangle_table::kTriangleRightAngleCases),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Solutions, TriangleClickTest,
                         ::testing::ValuesIn(testing::triangle_table::kTriangleSolutionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TriangleClickTest, NoticeLeavesTheLastLineStanding) {
    InMemoryWindow toolkit;
    toolkit.type(直角边长a编辑框, "3");
    toolkit.type(直角边长b编辑框, "4");
    toolkit.set_checked(直角边长c单选框);
    compute_triangle(toolkit);
    // ASSERT rather than EXPECT, so the checks below compare against a line that was really
    // written.
    ASSERT_EQ(toolkit.text(三角函数计算标签), "直角边长c= 5 (mm)");

    // A negative side b raises a notice, and the next click with side b blank must add no second
    // one. Neither click may overwrite the 3-4-5 answer.
    toolkit.type(直角边长b编辑框, "-4");
    compute_triangle(toolkit);
    toolkit.type(直角边长b编辑框, "");
    compute_triangle(toolkit);

    EXPECT_EQ(toolkit.notices(), std::vector<std::string>{"直角边长b≤ 0或输入含有非数字字符"});
    EXPECT_EQ(toolkit.text(三角函数计算标签), "直角边长c= 5 (mm)");
}

// Every known pair against every target: a target among the known values is refused,
// any other is solved and answered with its own line.
struct PairBoxes {
    const char* name;
    BoxTexts boxes;
    // Marks which of the five quantities the pair supplies, in kBoxes order. It is indexed by the
    // target's position, so kTargets must list the same five quantities in that order.
    std::array<bool, 5> known;
};
struct Target {
    const char* name;
    Control button;
    // Only the text before and after the number is checked, not the number itself.
    const char* prefix;
    const char* suffix;
};

// Every pair describes the same 3-4-5 triangle: atan(3/4) ≈ 36.87° and atan(4/3) ≈ 53.13°, so each
// pair is consistent and has a solution.
constexpr PairBoxes kPairs[] = {
    {"SidesAB", {"3", "4", "", "", ""}, {true, true, false, false, false}},
    {"SidesAC", {"3", "", "5", "", ""}, {true, false, true, false, false}},
    {"SideAAlpha", {"3", "", "", "36.87", ""}, {true, false, false, true, false}},
    {"SideABeta", {"3", "", "", "", "53.13"}, {true, false, false, false, true}},
    {"SidesBC", {"", "4", "5", "", ""}, {false, true, true, false, false}},
    {"SideBAlpha", {"", "4", "", "36.87", ""}, {false, true, false, true, false}},
    {"SideBBeta", {"", "4", "", "", "53.13"}, {false, true, false, false, true}},
    {"SideCAlpha", {"", "", "5", "36.87", ""}, {false, false, true, true, false}},
    {"SideCBeta", {"", "", "5", "", "53.13"}, {false, false, true, false, true}},
};
constexpr Target kTargets[] = {
    {"SideA", 直角边长a单选框, "直角边长α= ", " (mm)"}, {"SideB", 直角边长b单选框, "直角边长b= ", " (mm)"},
    {"SideC", 直角边长c单选框, "直角边长c= ", " (mm)"}, {"Alpha", 角度a单选框, "角度α= ", " °"},
    {"Beta", 角度b单选框, "角度β= ", " °"},
};

// The second element is an index into kTargets rather than a Target, because the same index also
// reads PairBoxes::known.
class TrianglePairTargetTest : public ::testing::TestWithParam<std::tuple<PairBoxes, std::size_t>> {};

TEST_P(TrianglePairTargetTest, RefusesAKnownTargetAndSolvesTheOthers) {
    const auto& [pair, target_index] = GetParam();
    const Target& target = kTargets[target_index];
    InMemoryWindow toolkit;
    for (std::size_t i = 0; i < kBoxes.size(); ++i) toolkit.type(kBoxes[i], pair.boxes[i]);
    toolkit.set_checked(target.button);

    compute_triangle(toolkit);

    const std::string label = toolkit.text(三角函数计算标签);
    // A target already among the known values is answered with kWrongInput, and the label stays at
    // its initial text. Streaming label into the failure message shows what was written instead.
    if (pair.known[target_index]) {
        EXPECT_EQ(toolkit.notices(), std::vector<std::string>{kWrongInput});
        EXPECT_EQ(label, kInitialLabel);
    } else {
        EXPECT_TRUE(toolkit.notices().empty());
        EXPECT_TRUE(label.starts_with(target.prefix) && label.ends_with(target.suffix)) << label;
    }
}

INSTANTIATE_TEST_SUITE_P(AllCombinations, TrianglePairTargetTest,
                         ::testing::Combine(::testing::ValuesIn(kPairs), ::testing::Range<std::size_t>(0, 5)),
                         [](const auto& info) {
                             // Names a case by joining the pair and target names, e.g.
                             // "SidesABToSideC".
                             return std::string(std::get<0>(info.param).name) + "To" +
                                    kTargets[std::get<1>(info.param)].name;
                         });

}  // namespace
}  // namespace machcalc
