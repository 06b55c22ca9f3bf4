/*
 * Parameterised tests of the hexagon weight handler. Each case types the across-flats size and
 * length, chooses a material by list item or typed density, calls compute_hexagon_weight directly,
 * and compares the result label and any notice with the case. Each test is named after its case.
 */
#include <gtest/gtest.h>

#include <string>

#include "in_memory/in_memory_window.h"
#include "material/hexagon.h"
#include "rules/window_rules.h"
#include "material/material_choice.h"
#include "support/click_outcome.h"
#include "support/hexagon_cases.h"

namespace machcalc {
namespace {

using enum Control;
using testing::choose_material;
using testing::expect_click_outcome;
using testing::hexagon_table::HexagonCase;

class HexagonTest : public ::testing::TestWithParam<HexagonCase> {};

TEST_P(HexagonTest, WritesItsLineOrShowsItsNotice) {
    const HexagonCase& c = GetParam();
    InMemoryWindow toolkit;
    on_main_window_created(toolkit);
    toolkit.type(六角对边编辑框, c.across_flats);
    toolkit.type(六角长度编辑框, c.length);
    choose_material(toolkit, 六角比重组合框, c.material, c.typed_density);

    compute_hexagon_weight(toolkit);

    expect_click_outcome(toolkit, 六角体重量标签, c.label, c.notice);
}

INSTANTIATE_TEST_SUITE_P(Cases, HexagonTest,
                         ::testing::ValuesIn(testing::hexagon_table::kHexagonCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace machcalc
