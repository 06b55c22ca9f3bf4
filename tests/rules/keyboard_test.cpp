/*
 * Checks the keyboard rules derived from the control catalogue. tab_order must list each focusable
 * control once, grouped by page, with every compute button after the inputs whose Enter presses
 * it. tab_stops and first_control take a page plus shown and checked queries; PageState fakes
 * these from two spans standing in for a real window. enter_press, next_stop with its two TabEnds
 * modes, and FocusTarget::on's text selection are each checked against a table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "rules/keyboard.h"

namespace machcalc {
namespace {

using enum Control;

// An independent list of the kinds that take Tab focus. Every other kind, such as labels, must be
// absent from tab_order.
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

// Counting each control's visits catches both a duplicate and a missing control. A count of
// exactly 1 or 0 is required.
TEST(TabOrderTest, VisitsEveryControlThatTakesTheFocusOnceAndNothingElse) {
    const auto order = tab_order();
    for (const ControlSpec& row : catalogue()) {
        const auto visits = std::ranges::count(order, row.id);
        EXPECT_EQ(visits, takes_tab_focus(row.kind) ? 1 : 0) << row.name;
    }
}

// Page numbers along tab_order may only stay the same or rise, so no page's controls are split by
// another page's.
TEST(TabOrderTest, KeepsEachPageTogetherInPageOrder) {
    int page = 0;
    for (Control id : tab_order()) {
        EXPECT_GE(spec_of(id).page, page) << spec_of(id).name;
        page = spec_of(id).page;
    }
}

// Within a group, the compute button comes after every input of that group.
TEST(TabOrderTest, ComputeButtonsComeAfterTheirInputs) {
    // The iterators come from the same vector, so comparing them compares positions. A button
    // missing from the order gives end(), which every other position is below.
    const auto order = tab_order();
    for (const ControlSpec& row : catalogue()) {
        if (row.kind != ControlKind::Button) continue;
        const auto button = std::ranges::find(order, row.id);
        for (Control id : order) {
            const auto press = enter_press(id);
            // Excluding the button itself matters because a button's own enter_press names it, as
            // the 按钮2 row below shows.
            if (press && press->button == row.id && id != row.id) {
                EXPECT_LT(std::ranges::find(order, id), button) << spec_of(id).name;
            }
        }
    }
}

// The page as a layout shows it: the controls it hides, and the radio buttons checked.
struct PageState {
    // Non-owning views. Every array they point to below is constexpr at namespace scope, so they
    // outlive each query.
    std::span<const Control> hidden;
    std::span<const Control> checked;
    ControlQuery shown_query() const {
        return [this](Control id) { return std::ranges::find(hidden, id) == hidden.end(); };
    }
    ControlQuery checked_query() const {
        return [this](Control id) { return std::ranges::find(checked, id) != checked.end(); };
    }
};

// Controls hidden at start, when the block shape is showing.
constexpr Control kBlockHides[] = {长方形圆弧编辑框, 圆柱直径编辑框, 圆柱长度编辑框, 圆柱比重组合框, 圆柱实心单选框,
                                   圆柱空心单选框, 圆柱空心直径编辑框, 圆柱体计算按钮, 六角对边编辑框, 六角长度编辑框,
                                   六角比重组合框, 六角体计算按钮};
constexpr Control kStartChecks[] = {长方形单选框, 圆弧类型单选框无, 圆柱实心单选框};
// An empty span: nothing hidden, or nothing checked.
constexpr std::span<const Control> kNothing{};
constexpr Control kHollowChecked[] = {圆柱形单选框, 圆弧类型单选框无, 圆柱空心单选框};
// Controls hidden once the cylinder shape is checked, including the block's own radio group and
// button.
constexpr Control kCylinderHides[] = {长方形长度编辑框, 长方形宽度编辑框, 长方形料厚编辑框, 圆弧类型单选框无,
                                      圆弧类型单选框2R, 圆弧类型单选框4R, 长方形比重组合框, 长方形圆弧编辑框,
                                      长方体计算按钮, 六角对边编辑框, 六角长度编辑框, 六角比重组合框, 六角体计算按钮};
constexpr Control kAngleBChecked[] = {角度b单选框};

struct TabStopsCase {
    const char* name;
    int page;
    PageState state;
    std::vector<Control> stops;
};

void PrintTo(const TabStopsCase& row, std::ostream* out) { *out << row.name; }

class TabStopsTest : public ::testing::TestWithParam<TabStopsCase> {};

// A radio group appears once, at its checked button; unchecked buttons of the group are skipped.
TEST_P(TabStopsTest, VisitsEachShownStopOnceAndARadioGroupAtItsCheckedButton) {
    const TabStopsCase& row = GetParam();
    const ControlQuery shown = row.state.shown_query(), checked = row.state.checked_query();
    EXPECT_EQ(tab_stops(row.page, shown, checked), row.stops);
    // first_control must agree with tab_stops, so it is always the first stop in the list.
    EXPECT_EQ(first_control(row.page, shown, checked), row.stops.front());
}

// For "just started", only 圆弧类型单选框无 of the arc group appears because it is the checked one. For
// "no button checked", the shape group falls back to 圆柱形单选框. On the triangle page, 角度b单选框 stands
// for its group.
INSTANTIATE_TEST_SUITE_P(
    Pages, TabStopsTest,
    ::testing::Values(
        // The shape checked at start is the second button of its group, not the first.
        TabStopsCase{"just started", 0, {kBlockHides, kStartChecks},
                     {长方形单选框, 长方形长度编辑框, 长方形宽度编辑框, 长方形料厚编辑框, 圆弧类型单选框无,
                      长方形比重组合框, 长方体计算按钮}},
        TabStopsCase{"hollow cylinder", 0, {kCylinderHides, kHollowChecked},
                     {圆柱形单选框, 圆柱直径编辑框, 圆柱长度编辑框, 圆柱比重组合框, 圆柱空心单选框,
                      圆柱空心直径编辑框, 圆柱体计算按钮}},
        TabStopsCase{"no button checked", 0, {kBlockHides, kNothing},
                     {圆柱形单选框, 长方形长度编辑框, 长方形宽度编辑框, 长方形料厚编辑框, 圆弧类型单选框无,
                      长方形比重组合框, 长方体计算按钮}},
        TabStopsCase{"ramp angle", 1, {kNothing, kNothing}, {直径编辑框, 刀具直径编辑框, 下刀深度编辑框, 按钮2}},
        TabStopsCase{"triangle, last target checked", 2, {kNothing, kAngleBChecked},
                     {角度b单选框, 直角边长a编辑框, 直角边长b编辑框, 直角边长c编辑框, 角度a编辑框, 角度b编辑框,
                      三角函数计算按钮}},
        TabStopsCase{"about", 3, {kNothing, kNothing}, {编辑框3}}));

// Hiding everything, radio buttons included, leaves no stop, and first_control returns none rather
// than a control.
TEST(FirstControlTest, NoneWhereThePageShowsNothingThatTakesTheFocus) {
    const ControlQuery nothing_shown = [](Control) { return false; };
    EXPECT_EQ(first_control(1, nothing_shown, nothing_shown), std::nullopt);
}

// clicks none means Enter presses nothing from that control.
struct EnterCase {
    Control focused;
    std::optional<Control> clicks;
    bool made_whole_first;  // the focused box
};

class EnterPressTest : public ::testing::TestWithParam<EnterCase> {};

// made_whole names the focused control only for decimal boxes; for everything else it is nullopt.
TEST_P(EnterPressTest, MakesADecimalBoxWholeThenClicksTheComputeButtonOfTheFocusedControl) {
    const EnterCase& row = GetParam();
    const std::optional<EnterPress> press = enter_press(row.focused);
    ASSERT_EQ(press.has_value(), row.clicks.has_value()) << spec_of(row.focused).name;
    if (!press) return;
    EXPECT_EQ(press->button, *row.clicks) << spec_of(row.focused).name;
    EXPECT_EQ(press->made_whole, row.made_whole_first ? std::optional(row.focused) : std::nullopt)
        << spec_of(row.focused).name;
}

// Some rows give a button without making anything whole: the material boxes, 圆柱空心直径编辑框, 下刀深度编辑框
// and 角度b编辑框. A button presses itself. A radio button, 编辑框3 and the result label give no press.
INSTANTIATE_TEST_SUITE_P(
    Boxes, EnterPressTest,
    ::testing::Values(EnterCase{长方形长度编辑框, 长方体计算按钮, true}, EnterCase{长方形比重组合框, 长方体计算按钮, false},
                      EnterCase{长方形圆弧编辑框, 长方体计算按钮, true}, EnterCase{圆柱空心直径编辑框, 圆柱体计算按钮, false},
                      EnterCase{圆柱直径编辑框, 圆柱体计算按钮, true}, EnterCase{圆柱比重组合框, 圆柱体计算按钮, false},
                      EnterCase{六角长度编辑框, 六角体计算按钮, true}, EnterCase{下刀深度编辑框, 按钮2, false},
                      EnterCase{角度b编辑框, 三角函数计算按钮, false}, EnterCase{按钮2, 按钮2, false},
                      EnterCase{六角体计算按钮, 六角体计算按钮, false}, EnterCase{圆弧类型单选框4R, std::nullopt, false},
                      EnterCase{角度a单选框, std::nullopt, false}, EnterCase{编辑框3, std::nullopt, false},
                      EnterCase{倾斜角度标签, std::nullopt, false}));

constexpr Control kRampStops[] = {直径编辑框, 刀具直径编辑框, 下刀深度编辑框, 按钮2};
constexpr Control kShapeAndBox[] = {长方形单选框, 长方形长度编辑框};

// wrap and leave are the answers expected from the same walk under each of the two TabEnds modes.
struct WalkCase {
    const char* name;
    std::span<const Control> stops;
    std::optional<Control> focused;
    bool backwards;
    FocusTarget wrap, leave;  // with TabEnds::Wrap and TabEnds::Leave
};

void PrintTo(const WalkCase& row, std::ostream* out) { *out << row.name; }

class NextStopTest : public ::testing::TestWithParam<WalkCase> {};

TEST_P(NextStopTest, WalksTheStripAndTheStopsAndWrapsOrLeavesAtTheEnds) {
    const WalkCase& row = GetParam();
    EXPECT_EQ(next_stop(row.stops, row.focused, row.backwards, TabEnds::Wrap), row.wrap);
    EXPECT_EQ(next_stop(row.stops, row.focused, row.backwards, TabEnds::Leave), row.leave);
}

// kOut is the Leave-mode answer when the walk goes off either end of the window.
const FocusTarget kStrip = FocusTarget::strip(), kOut = FocusTarget::out_of_window();
FocusTarget on(Control id) { return FocusTarget::on(id); }

// Past the last stop, Wrap gives the strip and Leave gives kOut. Back from the first stop, both
// give the strip. From the strip, Tab goes to the first stop, and Shift+Tab goes to the last stop
// under Wrap or to kOut under Leave. A radio button not in the list walks from its group's stop. A
// result label, no focus, a control not among the stops, or an empty list each walk as if focus
// were on the strip.
INSTANTIATE_TEST_SUITE_P(
    Walks, NextStopTest,
    ::testing::Values(
        WalkCase{"Tab on", kRampStops, 刀具直径编辑框, false, on(下刀深度编辑框), on(下刀深度编辑框)},
        WalkCase{"Shift+Tab back", kRampStops, 刀具直径编辑框, true, on(直径编辑框), on(直径编辑框)},
        WalkCase{"Tab past the last stop", kRampStops, 按钮2, false, kStrip, kOut},
        WalkCase{"Shift+Tab from the first stop", kRampStops, 直径编辑框, true, kStrip, kStrip},
        WalkCase{"Tab from the strip", kRampStops, 选择夹, false, on(直径编辑框), on(直径编辑框)},
        WalkCase{"Shift+Tab before the strip", kRampStops, 选择夹, true, on(按钮2), kOut},
        WalkCase{"a radio button is at its group's stop", kShapeAndBox, 六角形单选框, false, on(长方形长度编辑框),
                 on(长方形长度编辑框)},
        WalkCase{"Tab from a result", kRampStops, 倾斜角度标签, false, on(直径编辑框), on(直径编辑框)},
        WalkCase{"Shift+Tab from a result", kRampStops, 倾斜角度标签, true, kStrip, kStrip},
        WalkCase{"no focus counts as the strip", kRampStops, std::nullopt, false, on(直径编辑框), on(直径编辑框)},
        WalkCase{"a control hidden counts as the strip", kRampStops, 长方形圆弧编辑框, true, on(按钮2), kOut},
        WalkCase{"nothing to stop at", {}, 选择夹, false, kStrip, kOut}));

// What is typed into a one-line box the keyboard entered replaces its text; the About
// box is read from its top, and a button or radio button has no text to select.
TEST(FocusTargetTest, AOneLineBoxTheKeyboardEntersHasItsTextSelected) {
    // Only the one-line boxes select their text. The multi-line 编辑框3, a radio button and a button
    // do not.
    const struct {
        Control id;
        bool selected;
    } rows[] = {
        {长方形长度编辑框, true}, {圆柱空心直径编辑框, true}, {六角比重组合框, true}, {角度b编辑框, true},
        {编辑框3, false},       {长方形单选框, false},      {按钮2, false},
    };
    for (const auto& row : rows) EXPECT_EQ(FocusTarget::on(row.id).select_text, row.selected) << spec_of(row.id).name;
}

}  // namespace
}  // namespace machcalc
