#include <gtest/gtest.h>

#include <string>

#include "in_memory/in_memory_window.h"
#include "material/hexagon.h"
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
constexpr const char* kAcrossFlats = "对边≤ 0或输入含有非数字字符";
constexpr const char* kLength = "长度≤ 0或输入含有非数字字符";
constexpr const char* kDensity = "材料比重≤ 0或输入含有非数字字符或参数为空";

constexpr int kSteel45 = 1;
constexpr int kBrass = 3;
constexpr int kStainless = 4;

struct HexagonCase {
    const char* name;
    const char* across_flats;
    const char* length;
    int material;             // list position, or kTyped
    const char* typed_density;
    const char* label;        // expected label text
    const char* notice;       // expected notice, or nullptr
};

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

INSTANTIATE_TEST_SUITE_P(
    Cases, HexagonTest,
    ::testing::Values(
        HexagonCase{"Brass", "30", "1000", kBrass, "", "材料重量= 6.628 (kg)", nullptr},
        HexagonCase{"Stainless", "30", "1000", kStainless, "", "材料重量= 6.082 (kg)", nullptr},
        HexagonCase{"Steel45", "24", "500", kSteel45, "", "材料重量= 1.964 (kg)", nullptr},
        HexagonCase{"TypedDensity", "30", "1000", kTyped, "8.5", "材料重量= 6.628 (kg)", nullptr},
        HexagonCase{"AcrossFlatsBlank", "", "1000", kBrass, "", kInitialLabel, kBlank},
        HexagonCase{"LengthBlank", "30", "", kBrass, "", kInitialLabel, kBlank},
        HexagonCase{"AcrossFlatsNotPositive", "-30", "1000", kBrass, "", kInitialLabel, kAcrossFlats},
        HexagonCase{"AcrossFlatsBeforeLength", "-30", "-1", kBrass, "", kInitialLabel, kAcrossFlats},
        HexagonCase{"LengthBeforeDensity", "30", "-1", kTyped, "", kInitialLabel, kLength},
        HexagonCase{"DensityEmptied", "30", "1000", kTyped, "", kInitialLabel, kDensity},
        HexagonCase{"InfiniteEntry", "1e39", "1000", kBrass, "", kInitialLabel, "计算结果超出范围"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace machcalc
