#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "rules/accessible_names.h"

namespace machcalc {
namespace {

using enum Control;

struct CaptionCase {
    Control box;
    std::string_view caption;  // as a user reads the window
};

class BoxCaptionTest : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(BoxCaptionTest, BoxIsNamedAfterTheLabelOnItsLeft) {
    const CaptionCase& c = GetParam();
    const std::optional<Control> caption = caption_of(c.box);
    ASSERT_TRUE(caption.has_value()) << spec_of(c.box).name;
    EXPECT_EQ(spec_of(*caption).text, c.caption) << spec_of(c.box).name;
    EXPECT_EQ(accessible_name(c.box), c.caption) << spec_of(c.box).name;
}

// Each box once; some sit a few pixels off their caption's top, and some share a
// parent with a label on the row above or below.
INSTANTIATE_TEST_SUITE_P(
    EveryBox, BoxCaptionTest,
    ::testing::Values(CaptionCase{长方形长度编辑框, "长度：(mm)"}, CaptionCase{长方形宽度编辑框, "宽度：(mm)"},
                      CaptionCase{长方形料厚编辑框, "料厚：(mm)"}, CaptionCase{长方形比重组合框, "材料比重："},
                      CaptionCase{长方形圆弧编辑框, "圆弧："}, CaptionCase{圆柱直径编辑框, "直径：(mm)"},
                      CaptionCase{圆柱长度编辑框, "长度：(mm)"}, CaptionCase{圆柱比重组合框, "材料比重："},
                      CaptionCase{圆柱空心直径编辑框, "空心直径："}, CaptionCase{六角对边编辑框, "对边：(mm)"},
                      CaptionCase{六角长度编辑框, "长度：(mm)"}, CaptionCase{六角比重组合框, "材料比重："},
                      CaptionCase{直径编辑框, "加工孔直径：(mm)"}, CaptionCase{刀具直径编辑框, "刀具直径：(mm)"},
                      CaptionCase{下刀深度编辑框, "下刀深度：(mm)"}, CaptionCase{直角边长a编辑框, "直角边长α：(mm)"},
                      CaptionCase{直角边长b编辑框, "直角边长 b：(mm)"},
                      CaptionCase{直角边长c编辑框, "直角边长 c：(mm)"}, CaptionCase{角度a编辑框, "角度α：(度)"},
                      CaptionCase{角度b编辑框, "角度β：(度)"}));

bool is_box(ControlKind kind) {
    return kind == ControlKind::EditBox || kind == ControlKind::DecimalBox || kind == ControlKind::MaterialBox;
}

TEST(AccessibleNames, OnlyBoxesHaveCaptions) {
    for (const ControlSpec& row : catalogue()) {
        if (is_box(row.kind)) continue;
        EXPECT_FALSE(caption_of(row.id).has_value()) << row.name;
    }
}

// Every compute button reads "计算" and a result label shows only its result, so each
// needs words of its own that tell it from the others.
TEST(AccessibleNames, ComputeButtonsAndResultsAreToldApart) {
    std::set<std::string_view> names;
    for (const ControlSpec& row : catalogue()) {
        if (row.kind != ControlKind::Button && !shows_result(row.id)) continue;
        const std::string_view name =
            row.kind == ControlKind::Button ? accessible_name(row.id) : accessible_description(row.id);
        EXPECT_FALSE(name.empty()) << row.name;
        EXPECT_NE(name, row.text) << row.name;
        EXPECT_TRUE(names.insert(name).second) << row.name << " shares " << name;
    }
}

// Outside the triangle's titled group box, a radio button names its group itself.
TEST(AccessibleNames, RadioButtonsOutsideATitledGroupSayTheirGroup) {
    for (const ControlSpec& row : catalogue()) {
        if (row.kind != ControlKind::RadioButton || row.parent == 分组框2) continue;
        const std::string_view name = accessible_name(row.id);
        EXPECT_TRUE(name.ends_with(std::string("：").append(row.text))) << row.name << ": " << name;
    }
    EXPECT_EQ(accessible_name(圆弧类型单选框2R), "圆弧类型：2R");
}

TEST(AccessibleNames, ResultLabelsAreNamedByTheirResult) {
    for (const ControlSpec& row : catalogue()) {
        if (shows_result(row.id)) {
            EXPECT_EQ(accessible_name(row.id), "") << row.name;
        }
    }
}

}  // namespace
}  // namespace machcalc
