#include <gtest/gtest.h>

#include <string>

#include "in_memory/in_memory_window.h"
#include "material/block.h"
#include "rules/window_rules.h"
#include "material/material_choice.h"
#include "support/click_outcome.h"

namespace machcalc {
namespace {

using enum Control;
using testing::choose_material;
using testing::expect_click_outcome;
using testing::kInitialLabel;
using testing::kTyped;

constexpr const char* kBlank = "必要参数不能为空";
constexpr const char* kWidth = "长方形宽度≤ 0或输入含有非数字字符";
constexpr const char* kLength = "长度≤ 0或输入含有非数字字符";
constexpr const char* kDensity = "材料比重≤ 0或输入含有非数字字符或参数为空";
constexpr const char* kThickness = "长方形料厚≤ 0或输入含有非数字字符";
constexpr const char* kRadiusRange = "圆弧半径超出范围";
constexpr const char* kNarrowSlot = "宽度< 料厚";

constexpr int kAluminium = 2;

constexpr Control kPlain = 圆弧类型单选框无;
constexpr Control k2R = 圆弧类型单选框2R;
constexpr Control k4R = 圆弧类型单选框4R;

struct BlockCase {
    const char* name;
    const char* length;
    const char* width;
    const char* thickness;
    const char* radius;
    Control arc;
    int material;             // list position, or kTyped
    const char* typed_density;
    const char* label;        // expected label text
    const char* notice;       // expected notice, or nullptr
};

class BlockTest : public ::testing::TestWithParam<BlockCase> {};

TEST_P(BlockTest, WritesItsLineOrShowsItsNotice) {
    const BlockCase& c = GetParam();
    InMemoryWindow toolkit;
    on_main_window_created(toolkit);
    toolkit.type(长方形长度编辑框, c.length);
    toolkit.type(长方形宽度编辑框, c.width);
    toolkit.type(长方形料厚编辑框, c.thickness);
    toolkit.type(长方形圆弧编辑框, c.radius);
    choose_material(toolkit, 长方形比重组合框, c.material, c.typed_density);
    toolkit.set_checked(c.arc);

    compute_block_weight(toolkit);

    expect_click_outcome(toolkit, 长方体重量标签, c.label, c.notice);
}

std::string case_name(const ::testing::TestParamInfo<BlockCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(
    Weights, BlockTest,
    ::testing::Values(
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
        BlockCase{"FourRoundRadiusZero", "1000", "50", "10", "0", k4R, kAluminium, "", "材料重量= 1.35 (kg)", nullptr}),
    case_name);

INSTANTIATE_TEST_SUITE_P(
    Notices, BlockTest,
    ::testing::Values(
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
                  "计算结果超出范围"}),
    case_name);

TEST(BlockTest, NoArcTypeCheckedEndsSilently) {
    InMemoryWindow toolkit;  // before the creation handler: no arc type checked
    toolkit.type(长方形长度编辑框, "1000");
    toolkit.type(长方形宽度编辑框, "50");
    toolkit.type(长方形料厚编辑框, "10");
    toolkit.pick(长方形比重组合框, kAluminium);

    compute_block_weight(toolkit);

    EXPECT_TRUE(toolkit.notices().empty());
    EXPECT_EQ(toolkit.text(长方体重量标签), kInitialLabel);
}

}  // namespace
}  // namespace machcalc
