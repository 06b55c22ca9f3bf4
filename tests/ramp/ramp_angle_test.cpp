/*
 * Runs compute_ramp_angle on an in-memory window. Each table case types the hole, tool and depth
 * entries, computes, and then checks the 倾斜角度标签 text and any notice through expect_click_outcome.
 * A further test shows that a failed second computation leaves the earlier line in place and adds
 * exactly one notice.
 */
#include <gtest/gtest.h>

#include <string>

#include "in_memory/in_memory_window.h"
#include "ramp/ramp_angle.h"
#include "support/click_outcome.h"
#include "support/ramp_cases.h"

namespace machcalc {
namespace {

using enum Control;
using testing::expect_click_outcome;
using testing::ramp_table::RampCase;

// Types into the three ramp boxes in this order. The second test reuses it and later clears
// 下刀深度编辑框 on its own.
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

INSTANTIATE_TEST_SUITE_P(Cases, RampAngleTest,
                         ::testing::ValuesIn(testing::ramp_table::kRampCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RampAngleTest, NoticeKeepsTheLastLine) {
    InMemoryWindow toolkit;
    type_entries(toolkit, "20", "10", "1");
    compute_ramp_angle(toolkit);
    // Blanking only the depth box makes the second computation fail. The label must still read
    // what the first computation wrote.
    toolkit.type(下刀深度编辑框, "");
    compute_ramp_angle(toolkit);
    EXPECT_EQ(toolkit.text(倾斜角度标签), "倾斜角度 = 1.8232 °");
    ASSERT_EQ(toolkit.notices().size(), 1u);
}

}  // namespace
}  // namespace machcalc
