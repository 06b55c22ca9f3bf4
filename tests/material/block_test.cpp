/*
 * Parameterised tests of the block weight handler. Each case types length, width, thickness and
 * arc radius, chooses a material by list item or typed density, and checks an arc type. It then
 * calls compute_block_weight directly and compares the result label and notices with the case.
 * Weight cases and notice cases run as two instantiations of the same test, each named after its
 * case. A separate test shows that without the creation handler no arc type is checked and a
 * compute changes nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "in_memory/in_memory_window.h"
#include "material/block.h"
#include "rules/window_rules.h"
#include "material/material_choice.h"
#include "support/block_cases.h"
#include "support/click_outcome.h"

namespace machcalc {
namespace {

using enum Control;
using testing::choose_material;
using testing::expect_click_outcome;
using testing::kInitialLabel;
using testing::block_table::BlockCase;
using testing::block_table::kAluminium;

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

INSTANTIATE_TEST_SUITE_P(Weights, BlockTest,
                         ::testing::ValuesIn(testing::block_table::kBlockWeightCases), case_name);

INSTANTIATE_TEST_SUITE_P(Notices, BlockTest,
                         ::testing::ValuesIn(testing::block_table::kBlockNoticeCases), case_name);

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
