#pragma once
// The ramp angle's case table: the three boxes, and the line or notice a click on 计算
// gives. The core tests run it on the in-memory window, the command line's runner
// through machcalc-cli.
namespace machcalc::testing::ramp_table {

inline constexpr const char* kRampInitialLabel = "倾斜角度 = ？";

inline constexpr const char* kBlank = "必要参数不能为空";
inline constexpr const char* kHoleNotice = "加工直径≤ 0或输入含有非数字字符";
inline constexpr const char* kToolNotice = "刀具直径≤ 0或输入含有非数字字符";
inline constexpr const char* kDepthNotice = "下刀深度≤ 0或输入含有非数字字符或参数为空";

struct RampCase {
    const char* name;
    const char* hole;
    const char* tool;
    const char* depth;
    const char* label;   // expected label text
    const char* notice;  // expected notice, or nullptr
};

inline constexpr RampCase kRampCases[] = {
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
    RampCase{"AllEmpty", "", "", "", kRampInitialLabel, kBlank},
    RampCase{"BlankBeforeReading", "", "abc", "1", kRampInitialLabel, kBlank},
    RampCase{"DepthEmpty", "20", "10", "", kRampInitialLabel, kBlank},
    RampCase{"HoleReportedFirst", "abc", "0", "-1", kRampInitialLabel, kHoleNotice},
    RampCase{"HoleOnlySpaces", "\u3000", "10", "1", kRampInitialLabel, kHoleNotice},
    RampCase{"ToolOnlySpaces", "20", "  ", "1", kRampInitialLabel, kToolNotice},
    RampCase{"DepthOnlySpaces", "20", "10", " ", kRampInitialLabel, kDepthNotice},
    RampCase{"DepthBeforeSizeCheck", "10", "20", "0", kRampInitialLabel, kDepthNotice},
    RampCase{"ToolWiderThanHole", "10", "20", "1", kRampInitialLabel, "加工直径< 刀具直径"},
};

}  // namespace machcalc::testing::ramp_table
