#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <tuple>
#include <string>
#include <vector>

#include "in_memory/in_memory_window.h"
#include "support/click_outcome.h"
#include "triangle/triangle.h"

namespace machcalc {
namespace {

using enum Control;
using testing::expect_click_outcome;

constexpr const char* kInitialLabel = "计算结果：";
constexpr const char* kWrongInput = "你输入的参数有误";

// Side a, side b, side c, angle α, angle β.
constexpr std::array kBoxes{直角边长a编辑框, 直角边长b编辑框, 直角边长c编辑框, 角度a编辑框, 角度b编辑框};
using BoxTexts = std::array<const char*, 5>;

struct ClickCase {
    const char* name;
    BoxTexts boxes;
    std::optional<Control> target;  // none checked yet
    const char* notice;             // nullptr: no notice
    const char* label;              // the result label afterwards
};

class TriangleClickTest : public ::testing::TestWithParam<ClickCase> {};

TEST_P(TriangleClickTest, ShowsItsNoticeOrWritesItsLine) {
    const ClickCase& c = GetParam();
    InMemoryWindow toolkit;
    for (std::size_t i = 0; i < kBoxes.size(); ++i) toolkit.type(kBoxes[i], c.boxes[i]);
    if (c.target) toolkit.set_checked(*c.target);

    compute_triangle(toolkit);

    expect_click_outcome(toolkit, 三角函数计算标签, c.label, c.notice);
}

ClickCase notice(const char* name, BoxTexts boxes, std::optional<Control> target, const char* text) {
    return {name, boxes, target, text, kInitialLabel};
}
ClickCase silent(const char* name, BoxTexts boxes, std::optional<Control> target) {
    return {name, boxes, target, nullptr, kInitialLabel};
}
ClickCase line(const char* name, BoxTexts boxes, Control target, const char* text) {
    return {name, boxes, target, nullptr, text};
}

INSTANTIATE_TEST_SUITE_P(
    Classification, TriangleClickTest,
    ::testing::Values(
        notice("AllEmpty", {"", "", "", "", ""}, std::nullopt, "请输入参数"),
        notice("AllEmptyWithTarget", {"", "", "", "", ""}, 直角边长c单选框, "请输入参数"),
        notice("OnlyAngles", {"", "", "", "30", "60"}, std::nullopt, kWrongInput),
        notice("OnlyAnglesWithTarget", {"", "", "", "30", "60"}, 直角边长a单选框, kWrongInput),
        notice("ThreeSidesBeforeTarget", {"3", "4", "5", "", ""}, std::nullopt, kWrongInput),
        notice("ThreeBoxes", {"3", "", "5", "", "53.13"}, 角度a单选框, kWrongInput),
        notice("FiveBoxes", {"3", "4", "5", "36.87", "53.13"}, 角度a单选框, kWrongInput),
        notice("ThreeBoxesOneOfSpaces", {"  ", "4", "5", "", ""}, 角度a单选框, kWrongInput),
        notice("TwoSidesBeforeTarget", {"3", "4", "", "", ""}, std::nullopt, "请选择你要求的数"),
        notice("OneBoxBeforeTarget", {"3", "", "", "", ""}, std::nullopt, "请选择你要求的数"),
        silent("OneBoxWithTarget", {"", "", "5", "", ""}, 直角边长a单选框),
        silent("OneBoxWithItsOwnTarget", {"", "", "5", "", ""}, 直角边长c单选框),
        silent("OneBadBoxWithTarget", {"", "abc", "", "", ""}, 角度b单选框),
        notice("TargetIsKnown", {"3", "4", "", "", ""}, 直角边长a单选框, kWrongInput),
        notice("TargetIsKnownAndValuesBad", {"0", "x", "", "", ""}, 直角边长b单选框, kWrongInput),
        notice("SideAFirst", {"0", "x", "", "", ""}, 直角边长c单选框, "直角边长α≤ 0或输入含有非数字字符"),
        notice("SideBAfterSideA", {"3", "x", "", "", ""}, 直角边长c单选框, "直角边长b≤ 0或输入含有非数字字符"),
        notice("SideCBeforeSideB", {"", "-1", "abc", "", ""}, 角度a单选框, "直角边长c≤ 0或输入含有非数字字符"),
        notice("SideBAfterSideC", {"", "-1", "5", "", ""}, 角度a单选框, "直角边长b≤ 0或输入含有非数字字符"),
        notice("SideCPositiveBeforeComparison", {"3", "", "-5", "", ""}, 直角边长b单选框,
               "直角边长c≤ 0或输入含有非数字字符"),
        notice("AlphaBeforeSideB", {"", "3", "", "0", ""}, 直角边长c单选框, "角度α≤ 0或输入含有非数字字符"),
        notice("BetaBeforeSideC", {"", "", "abc", "", "-2"}, 直角边长a单选框, "角度β≤ 0或输入含有非数字字符"),
        notice("SideABeforeBeta", {"x", "", "", "", "0"}, 直角边长c单选框, "直角边长α≤ 0或输入含有非数字字符"),
        notice("SideCEqualsSideA", {"5", "", "5", "", ""}, 直角边长b单选框, "直角边长c ≤直角边长α"),
        notice("SideCBelowSideA", {"6", "", "5", "", ""}, 角度b单选框, "直角边长c ≤直角边长α"),
        notice("SideCBelowSideB", {"", "5", "4", "", ""}, 直角边长a单选框, "直角边长c ≤ 直角边长b"),
        notice("SideCEqualsSideB", {"", "5", "5", "", ""}, 角度a单选框, "直角边长c ≤ 直角边长b"),
        notice("SpacesAreFilledAndZero", {"  ", "4", "", "", ""}, 直角边长c单选框, "直角边长α≤ 0或输入含有非数字字符"),
        notice("IdeographicSpaceIsFilledAndZero", {"", "4", "", "\u3000", ""}, 直角边长c单选框,
               "角度α≤ 0或输入含有非数字字符"),
        line("SmallestPositiveAnglePasses", {"", "1", "", "0.0000001", ""}, 直角边长c单选框, "直角边长c= 1 (mm)"),
        notice("AngleBelowThresholdFails", {"", "1", "", "0.00000009", ""}, 直角边长c单选框,
               "角度α≤ 0或输入含有非数字字符"),
        line("ChineseDecimalPoint", {"12。5", "30", "", "", ""}, 直角边长c单选框, "直角边长c= 32.5 (mm)"),
        line("SpacesInsideANumberAreRemoved", {"1 000", "2 000", "", "", ""}, 直角边长c单选框,
             "直角边长c= 2236.07 (mm)")),
    [](const auto& info) { return std::string(info.param.name); });

// No right triangle has a second angle of 90° or more; the angle's own positivity
// check still comes first, and the range check runs right after it.
INSTANTIATE_TEST_SUITE_P(
    RightAngle, TriangleClickTest,
    ::testing::Values(
        notice("AlphaNinety", {"1", "", "", "90", ""}, 直角边长b单选框, "角度α≥ 90"),
        notice("AlphaObtuse", {"1", "", "", "120", ""}, 直角边长b单选框, "角度α≥ 90"),
        notice("AlphaInfinite", {"", "", "10", "1e39", ""}, 直角边长a单选框, "角度α≥ 90"),
        notice("BetaNinety", {"", "", "10", "", "90"}, 直角边长a单选框, "角度β≥ 90"),
        notice("BetaObtuseWithSideA", {"1", "", "", "", "100"}, 直角边长c单选框, "角度β≥ 90"),
        notice("BetaObtuseWithSideB", {"", "1", "", "", "90.5"}, 角度a单选框, "角度β≥ 90"),
        notice("SideABeforeAlphaRange", {"-1", "", "", "120", ""}, 直角边长b单选框, "直角边长α≤ 0或输入含有非数字字符"),
        notice("AlphaRangeBeforeSideB", {"", "-1", "", "120", ""}, 直角边长c单选框, "角度α≥ 90"),
        notice("BetaRangeBeforeSideC", {"", "", "0", "", "95"}, 直角边长b单选框, "角度β≥ 90"),
        notice("AlphaPositiveBeforeRange", {"", "", "10", "-120", ""}, 直角边长a单选框, "角度α≤ 0或输入含有非数字字符"),
        line("AlphaJustBelowNinety", {"1", "", "", "89.99", ""}, 角度b单选框, "角度β= 0.01 °")),
    [](const auto& info) { return std::string(info.param.name); });

// Every target from every pair, one line each: a 3, b 4, c 5, α 36.87, β 53.13.
INSTANTIATE_TEST_SUITE_P(
    Solutions, TriangleClickTest,
    ::testing::Values(
        line("SidesABToC", {"3", "4", "", "", ""}, 直角边长c单选框, "直角边长c= 5 (mm)"),
        line("SidesABToAlpha", {"3", "4", "", "", ""}, 角度a单选框, "角度α= 36.87 °"),
        line("SidesABToBeta", {"3", "4", "", "", ""}, 角度b单选框, "角度β= 53.13 °"),
        line("SidesACToB", {"3", "", "5", "", ""}, 直角边长b单选框, "直角边长b= 4 (mm)"),
        line("SidesACToAlpha", {"3", "", "5", "", ""}, 角度a单选框, "角度α= 36.87 °"),
        line("SidesACToBeta", {"3", "", "5", "", ""}, 角度b单选框, "角度β= 53.13 °"),
        line("SidesBCToA", {"", "4", "5", "", ""}, 直角边长a单选框, "直角边长α= 3 (mm)"),
        line("SidesBCToAlpha", {"", "4", "5", "", ""}, 角度a单选框, "角度α= 36.87 °"),
        line("SidesBCToBeta", {"", "4", "5", "", ""}, 角度b单选框, "角度β= 53.13 °"),
        line("SideAAlphaToB", {"3", "", "", "36.87", ""}, 直角边长b单选框, "直角边长b= 4 (mm)"),
        line("SideAAlphaToC", {"3", "", "", "36.87", ""}, 直角边长c单选框, "直角边长c= 5 (mm)"),
        line("SideAAlphaToBeta", {"3", "", "", "36.87", ""}, 角度b单选框, "角度β= 53.13 °"),
        line("SideABetaToB", {"3", "", "", "", "53.13"}, 直角边长b单选框, "直角边长b= 4 (mm)"),
        line("SideABetaToC", {"3", "", "", "", "53.13"}, 直角边长c单选框, "直角边长c= 5 (mm)"),
        line("SideABetaToAlpha", {"3", "", "", "", "53.13"}, 角度a单选框, "角度α= 36.87 °"),
        line("SideBAlphaToA", {"", "4", "", "36.87", ""}, 直角边长a单选框, "直角边长α= 3 (mm)"),
        line("SideBAlphaToC", {"", "4", "", "36.87", ""}, 直角边长c单选框, "直角边长c= 5 (mm)"),
        line("SideBAlphaToBeta", {"", "4", "", "36.87", ""}, 角度b单选框, "角度β= 53.13 °"),
        line("SideBBetaToA", {"", "4", "", "", "53.13"}, 直角边长a单选框, "直角边长α= 3 (mm)"),
        line("SideBBetaToC", {"", "4", "", "", "53.13"}, 直角边长c单选框, "直角边长c= 5 (mm)"),
        line("SideBBetaToAlpha", {"", "4", "", "", "53.13"}, 角度a单选框, "角度α= 36.87 °"),
        line("SideCAlphaToA", {"", "", "10", "30", ""}, 直角边长a单选框, "直角边长α= 5 (mm)"),
        line("SideCAlphaToB", {"", "", "10", "30", ""}, 直角边长b单选框, "直角边长b= 8.66 (mm)"),
        line("SideCAlphaToBeta", {"", "", "10", "30", ""}, 角度b单选框, "角度β= 60 °"),
        line("SideCBetaToA", {"", "", "10", "", "60"}, 直角边长a单选框, "直角边长α= 5 (mm)"),
        line("SideCBetaToB", {"", "", "10", "", "60"}, 直角边长b单选框, "直角边长b= 8.66 (mm)"),
        line("SideCBetaToAlpha", {"", "", "10", "", "60"}, 角度a单选框, "角度α= 30 °"),
        line("IsoscelesToA", {"", "1", "", "45", ""}, 直角边长a单选框, "直角边长α= 1 (mm)"),
        line("IsoscelesToC", {"", "1", "", "45", ""}, 直角边长c单选框, "直角边长c= 1.414 (mm)"),
        line("IsoscelesToBeta", {"", "1", "", "45", ""}, 角度b单选框, "角度β= 45 °"),
        line("TenPlacePiNearlyRight", {"", "1", "", "89.999", ""}, 直角边长a单选框, "直角边长α= 57327.1 (mm)"),
        line("SixDigitsShown", {"1000", "2000", "", "", ""}, 直角边长c单选框, "直角边长c= 2236.07 (mm)")),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TriangleClickTest, NoticeLeavesTheLastLineStanding) {
    InMemoryWindow toolkit;
    toolkit.type(直角边长a编辑框, "3");
    toolkit.type(直角边长b编辑框, "4");
    toolkit.set_checked(直角边长c单选框);
    compute_triangle(toolkit);
    ASSERT_EQ(toolkit.text(三角函数计算标签), "直角边长c= 5 (mm)");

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
    std::array<bool, 5> known;
};
struct Target {
    const char* name;
    Control button;
    const char* prefix;
    const char* suffix;
};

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

class TrianglePairTargetTest : public ::testing::TestWithParam<std::tuple<PairBoxes, std::size_t>> {};

TEST_P(TrianglePairTargetTest, RefusesAKnownTargetAndSolvesTheOthers) {
    const auto& [pair, target_index] = GetParam();
    const Target& target = kTargets[target_index];
    InMemoryWindow toolkit;
    for (std::size_t i = 0; i < kBoxes.size(); ++i) toolkit.type(kBoxes[i], pair.boxes[i]);
    toolkit.set_checked(target.button);

    compute_triangle(toolkit);

    const std::string label = toolkit.text(三角函数计算标签);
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
                             return std::string(std::get<0>(info.param).name) + "To" +
                                    kTargets[std::get<1>(info.param)].name;
                         });

}  // namespace
}  // namespace machcalc
