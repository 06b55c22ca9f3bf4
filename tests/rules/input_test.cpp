/*
 * Checks answer_key, which turns one KeyEvent into exactly one KeyAnswer. The event carries the
 * key, modifiers, focus place and platform, plus flags for an open list, input-method composing
 * and an open dialog. The rest of the answer depends on the current page and on which controls are
 * shown and checked. The Window fixture builds an InMemoryWindow with on_main_window_created,
 * moves it to a page with click_tab, and exposes that state as a WindowView. Table suites cover
 * page keys, the tab strip, the Tab walk, Enter and Esc, and lists and radio groups.
 * focus_after_click is checked against a window whose layout a click has changed.
 */
#include "rules/input.h"

#include <gtest/gtest.h>

#include <ostream>

#include "in_memory/in_memory_window.h"
#include "rules/window_rules.h"

namespace machcalc {

// Lets gtest print every KeyAnswer field when an EXPECT_EQ fails. Enums are printed as integers
// and controls by their catalogue name, so a mismatch in any single field shows up.
void PrintTo(const KeyAnswer& answer, std::ostream* out) {
    *out << "kind " << static_cast<int>(answer.kind) << ", page " << answer.page << " by "
         << static_cast<int>(answer.by) << ", focus " << static_cast<int>(answer.focus.kind) << " "
         << spec_of(answer.focus.control).name << (answer.focus.select_text ? " selected" : "") << ", control "
         << spec_of(answer.control).name << ", step " << answer.step << ", button " << spec_of(answer.press.button).name;
}

namespace {

using enum Control;
using Kind = KeyAnswer::Kind;

// The window at start with the page shown, in the in-memory toolkit.
struct Window {
    // on_main_window_created runs before click_tab, so each page is reached from the start-up
    // state: the checked radio buttons and the controls that layout hides.
    InMemoryWindow window;
    explicit Window(int page) {
        on_main_window_created(window);
        window.click_tab(page);
    }
    // The lambdas capture this, so the view reads the live window. It is only valid while the
    // Window exists, which here means within one test body.
    WindowView view() const {
        return {window.current_page(),
                [this](Control id) { return window.shown(id); },
                [this](Control id) { return window.checked(id); }};
    }
};

// C++20 designated initializers must follow declaration order. So .shift comes before .ctrl and
// before .alt in every constant here.
constexpr Modifiers kNone{}, kCtrl{.ctrl = true}, kShift{.shift = true}, kAlt{.alt = true},
    kCtrlShift{.shift = true, .ctrl = true}, kAltShift{.shift = true, .alt = true}, kCtrlAlt{.ctrl = true, .alt = true};

// The name is all that the PrintTo below prints, so a failing row is reported by name and not as
// raw bytes.
struct KeyCase {
    const char* name;
    int page;
    KeyEvent event;
    KeyAnswer answer;
};

void PrintTo(const KeyCase& row, std::ostream* out) { *out << row.name; }

// Only the four named fields are set. list_open, composing and dialog_open keep their defaults
// until with_list_open or the test at the end sets them.
KeyEvent key(KeyName name, Modifiers modifiers, FocusPlace focus, Platform platform) {
    return {.key = name, .modifiers = modifiers, .focus = focus, .platform = platform};
}
KeyEvent with_list_open(KeyEvent event) {
    event.list_open = true;
    return event;
}

// Each helper sets a kind and the one field that matters for it. The other fields stay at their
// defaults, and EXPECT_EQ compares them too.
KeyAnswer page(int number, PageShownBy by) { return {.kind = Kind::ShowPage, .page = number, .by = by}; }
KeyAnswer focus(FocusTarget target) { return {.kind = Kind::Focus, .focus = target}; }
KeyAnswer of(Kind kind) { return {.kind = kind}; }
KeyAnswer choose(Control radio) { return {.kind = Kind::Choose, .control = radio}; }
KeyAnswer move(int step) { return {.kind = Kind::MoveInList, .step = step}; }

const FocusPlace kStrip = FocusPlace::strip(), kLength = FocusPlace::on(长方形长度编辑框),
                 kMaterial = FocusPlace::on(长方形比重组合框), kShape = FocusPlace::on(长方形单选框);
constexpr auto kLinux = Platform::Linux, kWindows = Platform::Windows, kWeb = Platform::Web;
// Going by the case names, kNative leaves the key to the toolkit, system or browser, while
// kNothing means the key is taken and does nothing.
const KeyAnswer kNative = KeyAnswer::native(), kNothing = KeyAnswer::nothing();

class AnswerKeyTest : public ::testing::TestWithParam<KeyCase> {};

// Each row builds a fresh window on its own page, so no row sees state left behind by another.
TEST_P(AnswerKeyTest, GivesTheKeyItsOneMeaning) {
    const KeyCase& row = GetParam();
    const Window window(row.page);
    EXPECT_EQ(answer_key(row.event, window.view()), row.answer);
}

// The page keys wrap around the four pages: from page 0, Ctrl+Shift+Tab and Ctrl+PgUp both give
// page 3, and Ctrl+PgDn on page 3 gives page 0. On the web, the Ctrl forms belong to the browser
// and Alt+PgUp/PgDn take their place. On the desktop, Alt+PgDn is left native.
INSTANTIATE_TEST_SUITE_P(
    PageKeys, AnswerKeyTest,
    ::testing::Values(
        KeyCase{"Ctrl+Tab", 0, key(KeyName::Tab, kCtrl, kLength, kLinux), page(1, PageShownBy::Key)},
        KeyCase{"Ctrl+Shift+Tab", 0, key(KeyName::Tab, kCtrlShift, kLength, kWindows), page(3, PageShownBy::Key)},
        KeyCase{"Ctrl+PgDn", 3, key(KeyName::PageDown, kCtrl, kStrip, kLinux), page(0, PageShownBy::Key)},
        KeyCase{"Ctrl+PgUp", 0, key(KeyName::PageUp, kCtrl, kMaterial, kWindows), page(3, PageShownBy::Key)},
        KeyCase{"Ctrl+Shift+PgDn does nothing", 0, key(KeyName::PageDown, kCtrlShift, kLength, kWindows), kNothing},
        KeyCase{"Ctrl+Shift+PgUp does nothing", 0, key(KeyName::PageUp, kCtrlShift, kLength, kLinux), kNothing},
        KeyCase{"Ctrl+Alt+PgDn", 0, key(KeyName::PageDown, kCtrlAlt, kLength, kLinux), kNative},
        KeyCase{"Alt+PgDn on the desktop", 0, key(KeyName::PageDown, kAlt, kLength, kLinux), kNative},
        KeyCase{"web: Alt+PgDn", 0, key(KeyName::PageDown, kAlt, kLength, kWeb), page(1, PageShownBy::Key)},
        KeyCase{"web: Alt+PgUp on the strip", 0, key(KeyName::PageUp, kAlt, kStrip, kWeb), page(3, PageShownBy::Key)},
        KeyCase{"web: Ctrl+PgDn is the browser's", 0, key(KeyName::PageDown, kCtrl, kLength, kWeb), kNative},
        KeyCase{"web: Ctrl+Tab is the browser's", 0, key(KeyName::Tab, kCtrl, kLength, kWeb), kNative},
        KeyCase{"web: Alt+Shift+PgDn", 0, key(KeyName::PageDown, kAltShift, kLength, kWeb), kNative}));

// Arrow keys on the strip stop at the ends on the desktop but wrap on the web. Home and End jump
// to pages 0 and 3, and Home on page 0 does nothing. These answers report PageShownBy::StripKey,
// not Key.
INSTANTIATE_TEST_SUITE_P(
    TheStrip, AnswerKeyTest,
    ::testing::Values(
        KeyCase{"Right", 0, key(KeyName::Right, kNone, kStrip, kLinux), page(1, PageShownBy::StripKey)},
        KeyCase{"Left", 2, key(KeyName::Left, kNone, kStrip, kWindows), page(1, PageShownBy::StripKey)},
        KeyCase{"Left at the first page stops", 0, key(KeyName::Left, kNone, kStrip, kLinux), kNothing},
        KeyCase{"Right at the last page stops", 3, key(KeyName::Right, kNone, kStrip, kWindows), kNothing},
        KeyCase{"web: Left at the first page goes round", 0, key(KeyName::Left, kNone, kStrip, kWeb),
                page(3, PageShownBy::StripKey)},
        KeyCase{"web: Right at the last page goes round", 3, key(KeyName::Right, kNone, kStrip, kWeb),
                page(0, PageShownBy::StripKey)},
        KeyCase{"Home", 2, key(KeyName::Home, kNone, kStrip, kWindows), page(0, PageShownBy::StripKey)},
        KeyCase{"End", 0, key(KeyName::End, kNone, kStrip, kLinux), page(3, PageShownBy::StripKey)},
        KeyCase{"web: End", 1, key(KeyName::End, kNone, kStrip, kWeb), page(3, PageShownBy::StripKey)},
        KeyCase{"Home on the first page", 0, key(KeyName::Home, kNone, kStrip, kWeb), kNothing},
        KeyCase{"Up", 1, key(KeyName::Up, kNone, kStrip, kLinux), kNothing},
        KeyCase{"Down", 1, key(KeyName::Down, kNone, kStrip, kWeb), kNothing},
        KeyCase{"Shift+Right", 0, key(KeyName::Right, kShift, kStrip, kWindows), kNothing},
        KeyCase{"Home in a box is the box's", 0, key(KeyName::Home, kNone, kLength, kLinux), kNative}));

// Shift+Tab from the strip wraps to the page's last stop, 长方体计算按钮, on the desktop, but is left
// native on the web. Tab with nothing focused goes to the first stop of page 1.
INSTANTIATE_TEST_SUITE_P(
    TabWalk, AnswerKeyTest,
    ::testing::Values(
        KeyCase{"Tab", 0, key(KeyName::Tab, kNone, kLength, kLinux), focus(FocusTarget::on(长方形宽度编辑框))},
        KeyCase{"Shift+Tab to the strip", 0, key(KeyName::Tab, kShift, kShape, kWindows), focus(FocusTarget::strip())},
        KeyCase{"Shift+Tab before the strip goes round", 0, key(KeyName::Tab, kShift, kStrip, kLinux),
                focus(FocusTarget::on(长方体计算按钮))},
        KeyCase{"web: Shift+Tab before the strip leaves the page", 0, key(KeyName::Tab, kShift, kStrip, kWeb),
                kNative},
        KeyCase{"web: Tab past the last stop leaves the page", 1,
                key(KeyName::Tab, kNone, FocusPlace::on(按钮2), kWeb), kNative},
        KeyCase{"Tab with nothing focused", 1, key(KeyName::Tab, kNone, FocusPlace::nothing(), kWeb),
                focus(FocusTarget::on(直径编辑框))},
        KeyCase{"Alt+Tab is the system's", 0, key(KeyName::Tab, kAlt, kLength, kWindows), kNative}));

// Plain Enter in a decimal box names that box in press, to be made whole, along with the compute
// button. A material box or a button gives std::nullopt there. Enter with any modifier, on a radio
// button, in 编辑框3 or with the list open is native. Esc closes the window on the desktop even with
// nothing focused, but not on the web.
INSTANTIATE_TEST_SUITE_P(
    EnterAndEsc, AnswerKeyTest,
    ::testing::Values(
        KeyCase{"Enter in a decimal box", 0, key(KeyName::Enter, kNone, kLength, kLinux),
                {.kind = Kind::Press, .press = {长方形长度编辑框, 长方体计算按钮}}},
        KeyCase{"Enter in a material box", 0, key(KeyName::Enter, kNone, kMaterial, kWeb),
                {.kind = Kind::Press, .press = {std::nullopt, 长方体计算按钮}}},
        KeyCase{"Enter on a button", 1, key(KeyName::Enter, kNone, FocusPlace::on(按钮2), kWindows),
                {.kind = Kind::Press, .press = {std::nullopt, 按钮2}}},
        KeyCase{"Ctrl+Enter", 0, key(KeyName::Enter, kCtrl, kLength, kWindows), kNative},
        KeyCase{"Shift+Enter", 0, key(KeyName::Enter, kShift, kLength, kLinux), kNative},
        KeyCase{"Alt+Enter", 0, key(KeyName::Enter, kAlt, kLength, kWeb), kNative},
        KeyCase{"Enter on a radio button", 0, key(KeyName::Enter, kNone, kShape, kLinux), kNative},
        KeyCase{"Enter in the About box", 3, key(KeyName::Enter, kNone, FocusPlace::on(编辑框3), kWindows), kNative},
        KeyCase{"Enter with the list open is the list's", 0,
                with_list_open(key(KeyName::Enter, kNone, kMaterial, kWindows)), kNative},
        KeyCase{"Esc", 0, key(KeyName::Escape, kNone, kLength, kWindows), of(Kind::CloseWindow)},
        KeyCase{"Esc with nothing focused", 0, key(KeyName::Escape, kNone, FocusPlace::nothing(), kLinux),
                of(Kind::CloseWindow)},
        KeyCase{"Esc with the list open is the list's", 0,
                with_list_open(key(KeyName::Escape, kNone, kMaterial, kLinux)), kNative},
        KeyCase{"Shift+Esc", 0, key(KeyName::Escape, kShift, kLength, kLinux), kNative},
        KeyCase{"web: Esc closes no window", 0, key(KeyName::Escape, kNone, kLength, kWeb), kNative}));

// On the web, answer_key handles the material list itself: Down or Alt+Down opens it; while it is
// open, Down and Up move by +1 and −1, Enter picks, and Esc or Alt+Up close it. From 长方形单选框, Right
// chooses 六角形单选框 and Up or Left chooses 圆柱形单选框 on Windows and the web; on Linux the arrows are
// native.
INSTANTIATE_TEST_SUITE_P(
    ListsAndGroups, AnswerKeyTest,
    ::testing::Values(
        KeyCase{"web: Down opens the list", 0, key(KeyName::Down, kNone, kMaterial, kWeb), of(Kind::OpenList)},
        KeyCase{"web: Alt+Down opens the list", 0, key(KeyName::Down, kAlt, kMaterial, kWeb), of(Kind::OpenList)},
        KeyCase{"web: Down in the open list", 0, with_list_open(key(KeyName::Down, kNone, kMaterial, kWeb)), move(1)},
        KeyCase{"web: Up in the open list", 0, with_list_open(key(KeyName::Up, kNone, kMaterial, kWeb)), move(-1)},
        KeyCase{"web: Enter picks", 0, with_list_open(key(KeyName::Enter, kNone, kMaterial, kWeb)),
                of(Kind::PickFromList)},
        KeyCase{"web: Esc closes the list", 0, with_list_open(key(KeyName::Escape, kNone, kMaterial, kWeb)),
                of(Kind::CloseList)},
        KeyCase{"web: Alt+Up closes the list", 0, with_list_open(key(KeyName::Up, kAlt, kMaterial, kWeb)),
                of(Kind::CloseList)},
        KeyCase{"Down in a desktop combo box is its own", 0, key(KeyName::Down, kNone, kMaterial, kWindows), kNative},
        KeyCase{"Windows: Right goes round the shapes", 0, key(KeyName::Right, kNone, kShape, kWindows),
                choose(六角形单选框)},
        KeyCase{"Windows: Up goes round back", 0, key(KeyName::Up, kNone, kShape, kWindows), choose(圆柱形单选框)},
        KeyCase{"Linux: the arrows are Qt's", 0, key(KeyName::Right, kNone, kShape, kLinux), kNative},
        KeyCase{"web: Left goes round back, where a browser may stop", 0, key(KeyName::Left, kNone, kShape, kWeb),
                choose(圆柱形单选框)}));

// Both flags override everything else: a key that would otherwise press or change page is native
// while composing or while a dialog is open.
TEST(AnswerKeyTest, AnInputMethodsOrADialogsKeysAreTheirOwn) {
    const Window window(0);
    KeyEvent composing = key(KeyName::Enter, kNone, kLength, kWeb);
    composing.composing = true;
    EXPECT_EQ(answer_key(composing, window.view()), kNative);
    KeyEvent in_a_dialog = key(KeyName::Tab, kCtrl, kLength, kLinux);
    in_a_dialog.dialog_open = true;
    EXPECT_EQ(answer_key(in_a_dialog, window.view()), kNative);
}

// After clicking 圆柱形单选框, the answer is nullopt when focus sits on the clicked control, on the
// strip, or nowhere while the clicked control is still shown. It moves focus to the clicked
// control when focus was elsewhere on a control.
TEST(FocusAfterClickTest, StaysUnlessTheHandlerHidItsControl) {
    Window window(0);
    window.window.click(圆柱形单选框);
    const WindowView view = window.view();
    const auto first = FocusTarget::on(圆柱形单选框);
    EXPECT_EQ(focus_after_click(圆柱形单选框, FocusPlace::on(圆柱形单选框), view), std::nullopt);
    EXPECT_EQ(focus_after_click(圆柱形单选框, FocusPlace::on(长方形圆弧编辑框), view), first);
    EXPECT_EQ(focus_after_click(圆柱形单选框, FocusPlace::strip(), view), std::nullopt);
    // A click that focused nothing: the focus stays nowhere while the clicked control shows.
    EXPECT_EQ(focus_after_click(圆柱形单选框, FocusPlace::nothing(), view), std::nullopt);
    // 长方体计算按钮 is the clicked control here. With nothing focused after the click, focus is placed
    // on 圆柱形单选框.
    EXPECT_EQ(focus_after_click(长方体计算按钮, FocusPlace::nothing(), view), first);
}

}  // namespace
}  // namespace machcalc
