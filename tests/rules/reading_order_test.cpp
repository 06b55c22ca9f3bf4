/*
 * Checks the order reading_order gives against the catalogue's parents, the tab order, the
 * captions and the compute buttons' result labels.
 */
#include "rules/reading_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "rules/accessible_names.h"
#include "rules/keyboard.h"

namespace machcalc {
namespace {

// Gives the index of id, or order.size() when id is absent, so a missing control counts as placed
// after every other.
std::ptrdiff_t place(const std::vector<Control>& order, Control id) {
    return std::find(order.begin(), order.end(), id) - order.begin();
}

TEST(ReadingOrderTest, HoldsEveryControlOnceEachAfterItsParent) {
    const std::vector<Control> order = reading_order();
    for (const ControlSpec& row : catalogue()) {
        // 选择夹 itself is left out of the order, and controls whose parent it is need no parent
        // check.
        if (row.id == Control::选择夹) {
            EXPECT_EQ(std::count(order.begin(), order.end(), row.id), 0);
            continue;
        }
        EXPECT_EQ(std::count(order.begin(), order.end(), row.id), 1) << row.name;
        if (row.parent != Control::选择夹) {
            EXPECT_LT(place(order, row.parent), place(order, row.id)) << row.name;
        }
    }
}

TEST(ReadingOrderTest, FollowsTheTabOrderWithEachCaptionRightBeforeItsBox) {
    const std::vector<Control> order = reading_order();
    const auto stops = tab_order();
    // Each tab stop must come later than the stop before it, though other controls may lie between
    // them.
    for (std::size_t i = 1; i < stops.size(); ++i)
        EXPECT_LT(place(order, stops[i - 1]), place(order, stops[i])) << spec_of(stops[i]).name;
    for (const Control stop : stops)
        if (const auto caption = caption_of(stop)) {
            // A box that has a caption must have that caption directly before it, with nothing
            // between.
            EXPECT_EQ(place(order, *caption) + 1, place(order, stop)) << spec_of(stop).name;
        }
}

TEST(ReadingOrderTest, PutsEachResultRightAfterItsComputeButton) {
    const std::vector<Control> order = reading_order();
    // Each compute button must be followed at once by the label that shows its result.
    const std::pair<Control, Control> results[] = {{Control::长方体计算按钮, Control::长方体重量标签},
                                                   {Control::按钮2, Control::倾斜角度标签},
                                                   {Control::三角函数计算按钮, Control::三角函数计算标签}};
    for (const auto& [button, result] : results)
        EXPECT_EQ(place(order, button) + 1, place(order, result)) << spec_of(result).name;
}

}  // namespace
}  // namespace machcalc
