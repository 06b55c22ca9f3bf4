#include <gtest/gtest.h>

#include <string>

#include "in_memory/in_memory_window.h"
#include "ramp/ramp_angle.h"
#include "support/click_outcome.h"

namespace machcalc {
namespace {

using enum Control;
using testing::expect_click_outcome;

constexpr const char* kInitialLabel = "倾斜角度 = ？";

struct RampCase {
    const char* name;
    const char* hole;
    const char* tool;
    const char* depth;
    const char* label;   // expected label text
    const char* notice;  // expected notice, or nullptr
};

void type_entries(InMemoryWindow& toolkit, const char* hole, const char* tool, const char* depth) {
    toolkit.type(直径编辑框, hole);
    toolkit.type(刀具直径编辑框, tool);
    toolkit.type(下刀深度编辑框, depth);
}

class RampAngleTest : public ::testing::TestWithParam<RampCase> {};

TEST_P(RampAngleTest, WritesItsLineOrShowsItsNotice) {
    const RampCase& c = GetParam();
    InMemoryWindow toolkit;
    type_entries(toolkit, c.hole, c.tool, c.depth);

    compute_ramp_angle(toolkit);

    expect_click_outcome(toolkit, 倾斜角度标签, c.label, c.notice);
}

constexpr const char* kBlank = "必要参数不能为空";
constexpr const char* kHoleNotice = "加工直径≤ 0或输入含有非数字字符";
constexpr const char* kToolNotice = "刀具直径≤ 0或输入含有非数字字符";
constexpr const char* kDepthNotice = "下刀深度≤ 0或输入含有非数字字符或参数为空";

INSTANTIATE_TEST_SUITE_P(
    Cases, RampAngleTest,
    ::testing::Values(
        RampCase{"Hole20Tool10Depth1", "20", "10", "1", "倾斜角度 = 1.8232 °", nullptr},
        RampCase{"SameRatioSameAngle", "30", "10", "2", "倾斜角度 = 1.8232 °", nullptr},
        RampCase{"SteepRamp", "20", "10", "10", "倾斜角度 = 17.6568 °", nullptr},
        RampCase{"NarrowCentreCircle", "12", "10", "1", "倾斜角度 = 9.0431 °", nullptr},
        RampCase{"FractionalDepth", "16", "10", "0.5", "倾斜角度 = 1.5195 °", nullptr},
        // Where the fourth place depends on which steps are narrowed to singles.
        RampCase{"CircumferenceNarrowedSlopeNot", "6", "1", "11", "倾斜角度 = 35.0029 °", nullptr},
        RampCase{"AngleNarrowed", "4", "1", "18.5", "倾斜角度 = 63.0036 °", nullptr},
        RampCase{"ToolFillsHole", "10", "10", "1", "倾斜角度 = 90 °", nullptr},
        RampCase{"FullWidthWithBlankInside", "２ ０", "10", "1", "倾斜角度 = 1.8232 °", nullptr},
        RampCase{"BlanksRemovedInEveryBox", "2 0", "1\u30000", "1 0", "倾斜角度 = 17.6568 °", nullptr},
        RampCase{"ChineseDecimalPoint", "12。5", "10", "1", "倾斜角度 = 7.2561 °", nullptr},
        RampCase{"TrailingTextIgnored", "20mm", "10", "1", "倾斜角度 = 1.8232 °", nullptr},
        RampCase{"AllEmpty", "", "", "", kInitialLabel, kBlank},
        RampCase{"BlankBeforeReading", "", "abc", "1", kInitialLabel, kBlank},
        RampCase{"DepthEmpty", "20", "10", "", kInitialLabel, kBlank},
        RampCase{"HoleReportedFirst", "abc", "0", "-1", kInitialLabel, kHoleNotice},
        RampCase{"HoleOnlySpaces", "\u3000", "10", "1", kInitialLabel, kHoleNotice},
        RampCase{"ToolOnlySpaces", "20", "  ", "1", kInitialLabel, kToolNotice},
        RampCase{"DepthOnlySpaces", "20", "10", " ", kInitialLabel, kDepthNotice},
        RampCase{"DepthBeforeSizeCheck", "10", "20", "0", kInitialLabel, kDepthNotice},
        RampCase{"ToolWiderThanHole", "10", "20", "1", kInitialLabel, "加工直径< 刀具直径"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RampAngleTest, NoticeKeepsTheLastLine) {
    InMemoryWindow toolkit;
    type_entries(toolkit, "20", "10", "1");
    compute_ramp_angle(toolkit);
    toolkit.type(下刀深度编辑框, "");
    compute_ramp_angle(toolkit);
    EXPECT_EQ(toolkit.text(倾斜角度标签), "倾斜角度 = 1.8232 °");
    ASSERT_EQ(toolkit.notices().size(), 1u);
}

}  // namespace
}  // namespace machcalc
