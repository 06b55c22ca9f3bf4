/*
 * Pins the block's weight results and the order of its input checks. The weight table gives
 * results for plain, 2R and 4R sections, and the notice table expects the label to stay at
 * kInitialLabel while its inputs fail two checks at once, so that the notice shown tells which
 * check runs first.
 */
#pragma once
// The block's case tables: the boxes, the arc type and the material, and the line or
// notice a click on its 计算 button gives. The core tests run them on the in-memory
// window, the command line's runner through machcalc-cli.
#include "support/weight_cases.h"
#include "window/catalogue.h"

namespace machcalc::testing::block_table {

// The notice texts a block click can show; each notice case expects one of these or the
// out-of-range text.
inline constexpr const char* kBlank = "必要参数不能为空";
inline constexpr const char* kWidth = "长方形宽度≤ 0或输入含有非数字字符";
inline constexpr const char* kLength = "长度≤ 0或输入含有非数字字符";
inline constexpr const char* kDensity = "材料比重≤ 0或输入含有非数字字符或参数为空";
inline constexpr const char* kThickness = "长方形料厚≤ 0或输入含有非数字字符";
inline constexpr const char* kRadiusRange = "圆弧半径超出范围";
inline constexpr const char* kNarrowSlot = "宽度< 料厚";

inline constexpr int kAluminium = 2;

inline constexpr Control kPlain = Control::圆弧类型单选框无;
inline constexpr Control k2R = Control::圆弧类型单选框2R;
inline constexpr Control k4R = Control::圆弧类型单选框4R;

// One click's inputs and its outcome; an empty string leaves that box empty.
struct BlockCase {
    const char* name;
    const char* length;
    const char* width;
    const char* thickness;
    const char* radius;
    Control arc;
    int material;  // list position, or kTyped
    const char* typed_density;
    const char* label;   // expected label text
    const char* notice;  // expected notice, or nullptr
};

// Weights are length × width × thickness in mm × density / 10^6 in kg: 1000 × 50 × 10 × 2.7 gives
// 1.35. With 2R each end becomes a half circle as wide as the thickness, 500 − (100 − 25π) =
// 478.54 mm², giving 1.292, and at width 10 only the circle's 78.54 mm² is left, giving 0.212. 4R
// with radius 2 takes 4 × 4 × (1 − π/4) = 3.43 mm² off, giving 1.341; radius 5 weighs as 2R, and a
// blank or zero radius as plain.
inline constexpr BlockCase kBlockWeightCases[] = {
    BlockCase{"Plain", "100", "50", "10", "", kPlain, kAluminium, "", "材料重量= 0.135 (kg)", nullptr},
    BlockCase{"PlainLong", "1000", "50", "10", "", kPlain, kAluminium, "", "材料重量= 1.35 (kg)", nullptr},
    BlockCase{"PlainChineseDecimalPoint", "12。5", "100", "100", "", kPlain, kAluminium, "", "材料重量= 0.338 (kg)",
              nullptr},
    BlockCase{"PlainTypedDensity", "1000", "50", "10", "", kPlain, kTyped, "2.7", "材料重量= 1.35 (kg)", nullptr},
    BlockCase{"PlainIgnoresWidthBelowThickness", "1000", "5", "10", "", kPlain, kAluminium, "",
              "材料重量= 0.135 (kg)", nullptr},
    BlockCase{"TwoRound", "1000", "50", "10", "", k2R, kAluminium, "", "材料重量= 1.292 (kg)", nullptr},
    BlockCase{"TwoRoundIgnoresRadius", "1000", "50", "10", "30", k2R, kAluminium, "", "材料重量= 1.292 (kg)",
              nullptr},
    BlockCase{"TwoRoundFullCircle", "1000", "10", "10", "", k2R, kAluminium, "", "材料重量= 0.212 (kg)", nullptr},
    BlockCase{"FourRoundHalfThickness", "1000", "50", "10", "5", k4R, kAluminium, "", "材料重量= 1.292 (kg)",
              nullptr},
    BlockCase{"FourRound", "1000", "50", "10", "2", k4R, kAluminium, "", "材料重量= 1.341 (kg)", nullptr},
    BlockCase{"FourRoundRadiusBlank", "1000", "50", "10", "", k4R, kAluminium, "", "材料重量= 1.35 (kg)", nullptr},
    BlockCase{"FourRoundRadiusZero", "1000", "50", "10", "0", k4R, kAluminium, "", "材料重量= 1.35 (kg)", nullptr},
};

// WidthBeforeLength, LengthBeforeDensity and DensityBeforeThickness fix the check order width,
// length, density, thickness. Blank boxes give kBlank only in some combinations: a blank length
// and thickness pass that check, and a blank thickness gives kBlank with a typed density but
// kThickness with a picked one. A 4R radius from 0 to half the smaller of width and thickness
// passes, so 6 fails against a 10 either way, and a width of 1e39 gives the out-of-range notice.
inline constexpr BlockCase kBlockNoticeCases[] = {
    BlockCase{"LengthAndWidthBlank", "", "", "10", "", kPlain, kAluminium, "", kInitialLabel, kBlank},
    BlockCase{"WidthAndThicknessBlank", "1000", "", "", "", kPlain, kAluminium, "", kInitialLabel, kBlank},
    BlockCase{"ThicknessBlankWithTypedDensity", "1000", "50", "", "", kPlain, kTyped, "2.7", kInitialLabel,
              kBlank},
    BlockCase{"LengthAndThicknessBlankPassPreCheck", "", "50", "", "", kPlain, kAluminium, "", kInitialLabel,
              kLength},
    BlockCase{"ThicknessBlankWithChosenItem", "1000", "50", "", "", kPlain, kAluminium, "", kInitialLabel,
              kThickness},
    BlockCase{"WidthBeforeLength", "-1", "-1", "10", "", kPlain, kAluminium, "", kInitialLabel, kWidth},
    BlockCase{"LengthBeforeDensity", "-1", "50", "10", "", kPlain, kTyped, "abc", kInitialLabel, kLength},
    BlockCase{"DensityBeforeThickness", "1000", "50", "-1", "", kPlain, kTyped, "abc", kInitialLabel, kDensity},
    BlockCase{"ThicknessNotPositive", "1000", "50", "-1", "", kPlain, kAluminium, "", kInitialLabel, kThickness},
    BlockCase{"TwoRoundWidthBelowThickness", "1000", "5", "10", "", k2R, kAluminium, "", kInitialLabel,
              kNarrowSlot},
    BlockCase{"FourRoundRadiusNegative", "1000", "50", "10", "-2", k4R, kAluminium, "", kInitialLabel,
              kRadiusRange},
    BlockCase{"FourRoundRadiusBeyondThickness", "1000", "50", "10", "6", k4R, kAluminium, "", kInitialLabel,
              kRadiusRange},
    BlockCase{"FourRoundRadiusBeyondWidth", "1000", "10", "50", "6", k4R, kAluminium, "", kInitialLabel,
              kRadiusRange},
    BlockCase{"FourRoundRadiusBeyondBoth", "1000", "50", "10", "30", k4R, kAluminium, "", kInitialLabel,
              kRadiusRange},
    BlockCase{"InfiniteEntry", "1000", "1e39", "10", "", kPlain, kAluminium, "", kInitialLabel,
              "计算结果超出范围"},
};

}  // namespace machcalc::testing::block_table
