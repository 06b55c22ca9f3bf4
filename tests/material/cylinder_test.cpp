#include <gtest/gtest.h>

#include <string>

#include "in_memory/in_memory_window.h"
#include "material/density.h"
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

struct CylinderCase {
    const char* name;
    const char* diameter;
    const char* length;
    const char* bore;
    bool hollow;
    int material;             // list position, or kTyped
    const char* typed_density;
    const char* label;        // expected label text
    const char* notice;       // expected notice, or nullptr
};

class CylinderTest : public ::testing::TestWithParam<CylinderCase> {};

TEST_P(CylinderTest, WritesItsLineOrShowsItsNotice) {
    const CylinderCase& c = GetParam();
    InMemoryWindow toolkit;
    on_main_window_created(toolkit);
    toolkit.type(圆柱直径编辑框, c.diameter);
    toolkit.type(圆柱长度编辑框, c.length);
    toolkit.type(圆柱空心直径编辑框, c.bore);
    choose_material(toolkit, 圆柱比重组合框, c.material, c.typed_density);
    if (c.hollow) toolkit.set_checked(圆柱空心单选框);

    toolkit.click(圆柱体计算按钮);

    expect_click_outcome(toolkit, 圆柱体重量标签, c.label, c.notice);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CylinderTest,
    ::testing::Values(
        CylinderCase{"SolidCopper", "100", "1000", "", false, 0, "", "材料重量= 69.9 (kg)", nullptr},
        CylinderCase{"HollowSteel", "100", "1000", "50", true, 1, "", "材料重量= 46.358 (kg)", nullptr},
        CylinderCase{"TypedDensity", "100", "1000", "", false, kTyped, "7.85", "材料重量= 61.654 (kg)", nullptr},
        CylinderCase{"SixDigitsShown", "300", "6000", "", false, 1, "", "材料重量= 3337.78 (kg)", nullptr},
        CylinderCase{"RoundsToZero", "1", "1", "", false, 2, "", "材料重量= 0 (kg)", nullptr},
        // The checks read the bore with spaces removed (50), the formula without (5).
        CylinderCase{"BoreWithSpaceWeighedAsItsFirstDigits", "100", "1000", "5 0", true, 0, "", "材料重量= 69.726 (kg)",
                     nullptr},
        // "。" is the "." of a Chinese input method in Chinese punctuation mode.
        CylinderCase{"BoreWithChineseDecimalPoint", "100", "1000", "12。5", true, 0, "", "材料重量= 68.808 (kg)",
                     nullptr},
        CylinderCase{"TypedDensityWithChineseDecimalPoint", "100", "1000", "", false, kTyped, "7。85",
                     "材料重量= 61.654 (kg)", nullptr},
        CylinderCase{"SolidIgnoresBore", "100", "1000", "abc", false, 0, "", "材料重量= 69.9 (kg)", nullptr},
        CylinderCase{"DiameterBlank", "", "1000", "", false, 0, "", kInitialLabel, "必要参数不能为空"},
        CylinderCase{"LengthBlank", "100", "", "", false, 0, "", kInitialLabel, "必要参数不能为空"},
        CylinderCase{"DiameterFirst", "-5", "-3", "", false, 0, "", kInitialLabel, "直径≤ 0或输入含有非数字字符"},
        CylinderCase{"LengthNotPositive", "5", "-3", "", false, 0, "", kInitialLabel, "长度≤ 0或输入含有非数字字符"},
        CylinderCase{"DensityEmptied", "100", "1000", "", false, kTyped, "", kInitialLabel,
                     "材料比重≤ 0或输入含有非数字字符或参数为空"},
        CylinderCase{"DensityNotANumber", "100", "1000", "", false, kTyped, "steel", kInitialLabel,
                     "材料比重≤ 0或输入含有非数字字符或参数为空"},
        CylinderCase{"HollowBoreBlank", "100", "1000", "", true, 0, "", kInitialLabel,
                     "空心直径≤ 0或输入含有非数字字符"},
        CylinderCase{"HollowBoreEqual", "100", "1000", "100", true, 0, "", kInitialLabel,
                     "空心直径≤ 直径或输入含有非数字字符"},
        CylinderCase{"HollowBoreGreater", "100", "1000", "120", true, 0, "", kInitialLabel,
                     "空心直径≤ 直径或输入含有非数字字符"},
        CylinderCase{"InfiniteEntry", "1e39", "1000", "", false, 0, "", kInitialLabel, "计算结果超出范围"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CylinderTest, UntouchedMaterialBoxMeansCopper) {
    InMemoryWindow toolkit;
    on_main_window_created(toolkit);
    EXPECT_EQ(toolkit.text(圆柱比重组合框), "");
    EXPECT_EQ(material_density(toolkit, 圆柱比重组合框), DENSITY_TABLE[0].density);
    toolkit.type(圆柱直径编辑框, "100");
    toolkit.type(圆柱长度编辑框, "1000");
    toolkit.click(圆柱体计算按钮);
    EXPECT_EQ(toolkit.text(圆柱体重量标签), "材料重量= 69.9 (kg)");
}

TEST(CylinderTest, TypedDensityIsReadWithoutSpaceRemoval) {
    InMemoryWindow toolkit;
    toolkit.type(圆柱比重组合框, "7.8 5");
    EXPECT_EQ(material_density(toolkit, 圆柱比重组合框), 7.8f);
}

TEST(CylinderTest, NoVariantCheckedEndsSilently) {
    InMemoryWindow toolkit;  // before the creation handler: no variant checked
    toolkit.type(圆柱直径编辑框, "100");
    toolkit.type(圆柱长度编辑框, "1000");
    toolkit.click(圆柱体计算按钮);
    EXPECT_TRUE(toolkit.notices().empty());
    EXPECT_EQ(toolkit.text(圆柱体重量标签), kInitialLabel);
}

}  // namespace
}  // namespace machcalc
