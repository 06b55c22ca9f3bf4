/*
 * Checks the layout that on_main_window_created and later clicks produce on an InMemoryWindow.
 * Each case replays a list of clicks on a fresh window, then checks the window size, which
 * controls are visible, chosen tops and heights, and the named windows opened so far. The
 * page-size tests add click_tab and show that it picks a size from the page and the current state.
 * If nothing is checked, it keeps the size already set.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "in_memory/in_memory_window.h"
#include "rules/window_rules.h"

namespace machcalc {
namespace {

using enum Control;

// Empty lists check nothing, except opened, which must match exactly, so a case with none expects
// no window to be opened.
struct LayoutCase {
    const char* name;
    std::vector<Control> clicks;
    WindowSize window;
    std::vector<Control> shown;
    std::vector<Control> hidden;
    std::vector<std::pair<Control, int>> tops;
    std::vector<std::pair<Control, int>> heights;
    std::vector<std::string> opened;
};

class MaterialLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(MaterialLayoutTest, ClicksLayOutThePage) {
    const LayoutCase& c = GetParam();
    InMemoryWindow toolkit;
    on_main_window_created(toolkit);
    // The clicks run in order, and each later click sees the layout the earlier ones left.
    for (Control click : c.clicks) toolkit.click(click);
    EXPECT_EQ(toolkit.window_size(), c.window);
    for (Control id : c.shown) EXPECT_TRUE(toolkit.visible(id)) << spec_of(id).name;
    for (Control id : c.hidden) EXPECT_FALSE(toolkit.visible(id)) << spec_of(id).name;
    for (auto [id, top] : c.tops) EXPECT_EQ(toolkit.top(id), top) << spec_of(id).name;
    for (auto [id, height] : c.heights) EXPECT_EQ(toolkit.height(id), height) << spec_of(id).name;
    EXPECT_EQ(toolkit.opened_windows(), c.opened);
}

// At start the size is 340×335; a click on 圆弧类型单选框无 gives 370×342. Clicking 2R twice opens its
// window twice. 4R shows the arc box, moving 长方体重量标签 from 184 to 215 and growing the group from
// 220 to 256. Hollow moves 圆柱体重量标签 to 207 and the group to 235. Going back to solid puts the label
// at 170 but leaves the group at 210, until another cylinder click gives 205.
INSTANTIATE_TEST_SUITE_P(
    Sequences, MaterialLayoutTest,
    ::testing::Values(
        LayoutCase{"AtStart", {}, {340, 335}, {长方体分组框}, {圆柱体分组框, 六角体分组框, 圆弧标签, 长方形圆弧编辑框},
                   {{长方体重量标签, 184}}, {{长方体分组框, 220}}, {}},
        LayoutCase{"ArcNoneOpensNothing", {圆弧类型单选框无}, {370, 342}, {}, {圆弧标签, 长方形圆弧编辑框},
                   {{长方体重量标签, 184}}, {{长方体分组框, 220}}, {}},
        LayoutCase{"Arc2RTwiceOpensTwice", {圆弧类型单选框2R, 圆弧类型单选框2R}, {370, 342}, {},
                   {圆弧标签, 长方形圆弧编辑框}, {{长方体重量标签, 184}}, {{长方体分组框, 220}},
                   {"圆弧类型2R示意图", "圆弧类型2R示意图"}},
        LayoutCase{"Arc4RShowsTheRadius", {圆弧类型单选框4R}, {370, 380}, {圆弧标签, 长方形圆弧编辑框}, {},
                   {{长方体重量标签, 215}}, {{长方体分组框, 256}}, {"圆弧类型4R示意图"}},
        LayoutCase{"Block4RAfterHexagon", {圆弧类型单选框4R, 六角形单选框, 长方形单选框}, {370, 380},
                   {长方体分组框, 圆弧标签, 长方形圆弧编辑框}, {六角体分组框, 圆柱体分组框},
                   {{长方体重量标签, 215}}, {{长方体分组框, 256}}, {"圆弧类型4R示意图"}},
        LayoutCase{"Hexagon", {六角形单选框}, {370, 308}, {六角体分组框}, {长方体分组框, 圆柱体分组框}, {}, {}, {}},
        LayoutCase{"CylinderSolid", {圆柱形单选框}, {370, 325}, {圆柱体分组框},
                   {长方体分组框, 六角体分组框, 空心直径标签, 圆柱空心直径编辑框}, {{圆柱体重量标签, 170}},
                   {{圆柱体分组框, 205}}, {}},
        LayoutCase{"HollowThenSolid", {圆柱形单选框, 圆柱空心单选框, 圆柱实心单选框}, {370, 325}, {},
                   {空心直径标签, 圆柱空心直径编辑框}, {{圆柱体重量标签, 170}}, {{圆柱体分组框, 210}}, {}},
        LayoutCase{"HollowThenSolidThenCylinder", {圆柱形单选框, 圆柱空心单选框, 圆柱实心单选框, 圆柱形单选框},
                   {370, 325}, {}, {}, {}, {{圆柱体分组框, 205}}, {}},
        LayoutCase{"Hollow", {圆柱形单选框, 圆柱空心单选框}, {370, 350}, {空心直径标签, 圆柱空心直径编辑框}, {},
                   {{圆柱体重量标签, 207}}, {{圆柱体分组框, 235}}, {}},
        // Back on the cylinder with 空心 still checked, the bore box the calculation reads stays in view.
        LayoutCase{"HollowKeptWhenTheCylinderReturns", {圆柱形单选框, 圆柱空心单选框, 长方形单选框, 圆柱形单选框},
                   {370, 350}, {圆柱体分组框, 空心直径标签, 圆柱空心直径编辑框}, {长方体分组框},
                   {{圆柱体重量标签, 207}}, {{圆柱体分组框, 235}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Hiding only changes visibility; the "5" typed while the box was shown stays in it.
TEST(MaterialLayoutTest, HiddenBoxesKeepTheirText) {
    InMemoryWindow toolkit;
    on_main_window_created(toolkit);
    toolkit.click(圆弧类型单选框4R);
    toolkit.type(长方形圆弧编辑框, "5");
    toolkit.click(圆弧类型单选框无);
    EXPECT_FALSE(toolkit.visible(长方形圆弧编辑框));
    EXPECT_EQ(toolkit.text(长方形圆弧编辑框), "5");
}

struct PageCase {
    const char* name;
    std::vector<Control> clicks;
    int page;
    WindowSize window;
};

class PageSizeTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(PageSizeTest, EachPageAndStateHasItsSize) {
    const PageCase& c = GetParam();
    InMemoryWindow toolkit;
    on_main_window_created(toolkit);
    for (Control click : c.clicks) toolkit.click(click);
    toolkit.click_tab(c.page);
    EXPECT_EQ(toolkit.window_size(), c.window);
}

// A tab click sets the page-0 size from the state alone. So 4R gives 360×370 here but 370×380 from
// the radio click, and 无 and 2R both give 340×335.
INSTANTIATE_TEST_SUITE_P(
    Pages, PageSizeTest,
    ::testing::Values(PageCase{"Ramp", {}, 1, {370, 230}}, PageCase{"Triangle", {}, 2, {615, 580}},
                      PageCase{"About", {}, 3, {560, 250}}, // 无 itself gave 370 × 342; the tab rule has its own size for the same block.
                      PageCase{"BlockNone", {圆弧类型单选框无}, 0, {340, 335}},
                      PageCase{"Block2R", {圆弧类型单选框2R}, 0, {340, 335}},
                      PageCase{"Block4R", {圆弧类型单选框4R}, 0, {360, 370}},
                      PageCase{"CylinderSolid", {圆柱形单选框}, 0, {370, 325}},
                      PageCase{"CylinderHollow", {圆柱形单选框, 圆柱空心单选框}, 0, {370, 350}},
                      PageCase{"Hexagon", {六角形单选框}, 0, {370, 308}}),
    [](const auto& info) { return std::string(info.param.name); });

// on_main_window_created never runs here, so no state matches and click_tab leaves the 400×300 set
// just before.
TEST(PageSizeTest, NoMatchingStateKeepsTheSize) {
    InMemoryWindow toolkit;  // nothing checked yet
    toolkit.set_window_size(400, 300);
    toolkit.click_tab(0);
    EXPECT_EQ(toolkit.window_size(), (WindowSize{400, 300}));
}

}  // namespace
}  // namespace machcalc
