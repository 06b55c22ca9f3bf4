/*
 * Tests of the cylinder weight click. Each case types diameter, length and bore, chooses a
 * material, checks the hollow variant only when the case asks for it, then clicks the compute
 * button and compares the label and notices with the case. Further tests pin down how the material
 * box is read: an untouched box stays empty yet gives the first density table entry, and a typed
 * density is read only up to the space. Without the creation handler no variant is checked, and a
 * click changes nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "in_memory/in_memory_window.h"
#include "material/density.h"
#include "rules/window_rules.h"
#include "material/material_choice.h"
#include "support/click_outcome.h"
#include "support/cylinder_cases.h"

namespace machcalc {
namespace {

using enum Control;
using testing::choose_material;
using testing::expect_click_outcome;
using testing::kInitialLabel;
using testing::cylinder_table::CylinderCase;

class CylinderTest : public ::testing::TestWithParam<CylinderCase> {};

TEST_P(CylinderTest, WritesItsLineOrShowsItsNotice) {
    const CylinderCase& c = GetParam();
    InMemoryWindow toolkit;
    on_main_window_created(toolkit);
    toolkit.type(圆柱直径编辑框, c.diameter);
    toolkit.type(圆柱长度编辑框, c.length);
    toolkit.type(圆柱空心直径编辑框, c.bore);
    choose_material(toolkit, 圆柱比重组合框, c.material, c.typed_density);
    // When hollow is false, the variant left checked is whichever one on_main_window_created
    // checked.
    if (c.hollow) toolkit.set_checked(圆柱空心单选框);

    toolkit.click(圆柱体计算按钮);

    expect_click_outcome(toolkit, 圆柱体重量标签, c.label, c.notice);
}

INSTANTIATE_TEST_SUITE_P(Cases, CylinderTest,
                         ::testing::ValuesIn(testing::cylinder_table::kCylinderCases),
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
    // "7.8 5" reads as 7.8: the space ends the number instead of being removed.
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
