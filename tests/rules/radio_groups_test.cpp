#include <gtest/gtest.h>

#include <vector>

#include "rules/radio_groups.h"

namespace machcalc {
namespace {

using enum Control;

const std::vector<std::vector<Control>> kGroups = {
    {圆柱形单选框, 长方形单选框, 六角形单选框},
    {圆弧类型单选框无, 圆弧类型单选框2R, 圆弧类型单选框4R},
    {圆柱实心单选框, 圆柱空心单选框},
    {直角边长a单选框, 直角边长b单选框, 直角边长c单选框, 角度a单选框, 角度b单选框},
};

// Every radio button lies in exactly one of the four groups, which share no button:
// the shape buttons on the page and the arc-type buttons in the block's group box are
// two groups although the box lies on the same page.
TEST(RadioGroupTest, EachButtonBelongsToItsOwnGroupOnly) {
    for (const auto& group : kGroups) {
        for (Control member : group) {
            EXPECT_EQ(radio_group(member), group) << spec_of(member).name;
            for (const auto& other : kGroups)
                for (Control button : other)
                    EXPECT_EQ(in_same_radio_group(member, button), &other == &group)
                        << spec_of(member).name << " / " << spec_of(button).name;
        }
    }
}

TEST(RadioGroupTest, OtherControlsFormNoGroup) {
    for (Control id : {长方体分组框, 长方形长度编辑框, 长方体计算按钮, 分组框2, 倾斜角度标签}) {
        EXPECT_TRUE(radio_group(id).empty()) << spec_of(id).name;
        EXPECT_FALSE(in_same_radio_group(id, id)) << spec_of(id).name;
    }
}

}  // namespace
}  // namespace machcalc
