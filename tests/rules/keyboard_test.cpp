#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "rules/keyboard.h"

namespace machcalc {
namespace {

using enum Control;

bool takes_tab_focus(ControlKind kind) {
    switch (kind) {
        case ControlKind::EditBox:
        case ControlKind::DecimalBox:
        case ControlKind::MultiLineEdit:
        case ControlKind::MaterialBox:
        case ControlKind::Button:
        case ControlKind::RadioButton: return true;
        default: return false;
    }
}

TEST(TabOrderTest, VisitsEveryControlThatTakesTheFocusOnceAndNothingElse) {
    const auto order = tab_order();
    for (const ControlSpec& row : catalogue()) {
        const auto visits = std::ranges::count(order, row.id);
        EXPECT_EQ(visits, takes_tab_focus(row.kind) ? 1 : 0) << row.name;
    }
}

TEST(TabOrderTest, KeepsEachPageTogetherInPageOrder) {
    int page = 0;
    for (Control id : tab_order()) {
        EXPECT_GE(spec_of(id).page, page) << spec_of(id).name;
        page = spec_of(id).page;
    }
}

// Within a group, the compute button comes after every input of that group.
TEST(TabOrderTest, ComputeButtonsComeAfterTheirInputs) {
    const auto order = tab_order();
    for (const ControlSpec& row : catalogue()) {
        if (row.kind != ControlKind::Button) continue;
        const auto button = std::ranges::find(order, row.id);
        for (Control id : order) {
            if (enter_button(id) == row.id && id != row.id) {
                EXPECT_LT(std::ranges::find(order, id), button) << spec_of(id).name;
            }
        }
    }
}

struct EnterCase {
    Control focused;
    std::optional<Control> clicks;
};

class EnterButtonTest : public ::testing::TestWithParam<EnterCase> {};

TEST_P(EnterButtonTest, ClicksTheComputeButtonOfTheFocusedBox) {
    EXPECT_EQ(enter_button(GetParam().focused), GetParam().clicks) << spec_of(GetParam().focused).name;
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, EnterButtonTest,
    ::testing::Values(EnterCase{长方形长度编辑框, 长方体计算按钮}, EnterCase{长方形比重组合框, 长方体计算按钮},
                      EnterCase{长方形圆弧编辑框, 长方体计算按钮}, EnterCase{圆柱空心直径编辑框, 圆柱体计算按钮},
                      EnterCase{圆柱比重组合框, 圆柱体计算按钮}, EnterCase{六角长度编辑框, 六角体计算按钮},
                      EnterCase{下刀深度编辑框, 按钮2}, EnterCase{角度b编辑框, 三角函数计算按钮},
                      EnterCase{按钮2, 按钮2}, EnterCase{六角体计算按钮, 六角体计算按钮},
                      EnterCase{圆弧类型单选框4R, std::nullopt}, EnterCase{角度a单选框, std::nullopt},
                      EnterCase{编辑框3, std::nullopt}, EnterCase{倾斜角度标签, std::nullopt}));

}  // namespace
}  // namespace machcalc
