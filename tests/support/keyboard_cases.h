#pragma once
// What the keyboard does in the real window, as tables that the widget tests of every
// window system (Qt on Linux, Win32 on Windows) and the web page's tests in a browser
// run against their own controls, so that the builds cannot drift apart. Where a
// window system's own convention differs on purpose, a row holds each one's expectation.
#include <span>
#include <string_view>

#include "rules/pages.h"
#include "support/widget_cases.h"

namespace machcalc::testing {

// A key as the user presses it; each window system's test maps it onto its own.
enum class Key {
    Tab, ShiftTab, CtrlTab, CtrlShiftTab, CtrlPageDown, CtrlPageUp, AltPageDown, AltPageUp, Enter, KeypadEnter, Left,
    Right, Up, Down, CtrlC, Home, End, ShiftRight, CtrlEnter, ShiftEnter, AltEnter, CtrlShiftPageDown, CtrlShiftPageUp,
    AltShiftPageDown, AltShiftPageUp
};

// The page each page key leads to, and what it shows: the page's size by the tab's size
// rule (for the layout at start) and the focus on its first control.
struct PageShown {
    int width, height;
    Control first_control;
};

inline constexpr PageShown kPagesAtStart[] = {
    {340, 335, Control::长方形单选框},
    {370, 230, Control::直径编辑框},
    {615, 580, Control::直角边长a单选框},
    {560, 250, Control::编辑框3},
};
static_assert(std::size(kPagesAtStart) == std::size(kPages), "a row for every page");

namespace keyboard_steps {
using enum Control;
inline constexpr UserStep kRampTab[] = {{Step::ClickTab, 选择夹, {}, 1}};
inline constexpr UserStep kTriangleTab[] = {{Step::ClickTab, 选择夹, {}, 2}};
inline constexpr UserStep kAboutTab[] = {{Step::ClickTab, 选择夹, {}, 3}};
inline constexpr UserStep kHexagonThenItsTab[] = {{Step::Click, 六角形单选框}, {Step::ClickTab, 选择夹, {}, 0}};
inline constexpr UserStep kTargetThenItsTab[] = {
    {Step::ClickTab, 选择夹, {}, 2}, {Step::Click, 角度b单选框}, {Step::ClickTab, 选择夹, {}, 2}};
inline constexpr UserStep kBlockTab[] = {{Step::ClickTab, 选择夹, {}, 0}};
inline constexpr UserStep k4RThenItsTab[] = {{Step::Click, 圆弧类型单选框4R}, {Step::ClickTab, 选择夹, {}, 0}};
inline constexpr UserStep kCylinderThenItsTab[] = {{Step::Click, 圆柱形单选框}, {Step::ClickTab, 选择夹, {}, 0}};
inline constexpr UserStep kHollowThenItsTab[] = {
    {Step::Click, 圆柱形单选框}, {Step::Click, 圆柱空心单选框}, {Step::ClickTab, 选择夹, {}, 0}};
inline constexpr UserStep kCylinder[] = {{Step::Click, 圆柱形单选框}};
}  // namespace keyboard_steps

// Where the focus is after the steps: at start and after every change of page, on the
// page's first control, a radio group's being its checked button. In the touch layout
// (the web page's on a phone) a tab chosen by a pointer keeps it: 选择夹 is the tab strip.
struct FirstFocusCase {
    std::string_view name;
    std::span<const UserStep> steps;
    Control focused;
    Layout layout = Layout::Desktop;
};

inline constexpr FirstFocusCase kFirstFocusCases[] = {
    {"just started", {}, Control::长方形单选框},
    {"ramp page's tab", keyboard_steps::kRampTab, Control::直径编辑框},
    {"triangle page's tab, no target checked", keyboard_steps::kTriangleTab, Control::直角边长a单选框},
    {"about page's tab", keyboard_steps::kAboutTab, Control::编辑框3},
    {"hexagon checked, then its page's tab", keyboard_steps::kHexagonThenItsTab, Control::六角形单选框},
    {"target checked, then its page's tab", keyboard_steps::kTargetThenItsTab, Control::角度b单选框},
    {"touch: just started", {}, Control::长方形单选框, Layout::Touch},
    {"touch: ramp page's tab", keyboard_steps::kRampTab, Control::选择夹, Layout::Touch},
    {"touch: about page's tab", keyboard_steps::kAboutTab, Control::选择夹, Layout::Touch},
    {"touch: target checked, then its page's tab", keyboard_steps::kTargetThenItsTab, Control::选择夹, Layout::Touch},
};

// After the steps (the last a click on the page's tab, diagram windows closed), Tab from
// the page's first control visits these in turn, then the tab strip, then the first
// again; Shift+Tab goes the same way back. A radio group is one stop, a hidden box none.
// On the web page the tab strip comes first: Tab past the last control and Shift+Tab
// before the strip leave the page to the browser (TabEnds::Leave).
struct TabOrderCase {
    std::string_view name;
    std::span<const UserStep> steps;
    std::span<const Control> order;
};

namespace tab_orders {
using enum Control;
inline constexpr Control kBlock[] = {长方形单选框, 长方形长度编辑框, 长方形宽度编辑框, 长方形料厚编辑框,
                                     圆弧类型单选框无, 长方形比重组合框, 长方体计算按钮};
inline constexpr Control kBlock4R[] = {长方形单选框, 长方形长度编辑框, 长方形宽度编辑框, 长方形料厚编辑框,
                                       圆弧类型单选框4R, 长方形比重组合框, 长方形圆弧编辑框, 长方体计算按钮};
inline constexpr Control kCylinder[] = {圆柱形单选框, 圆柱直径编辑框, 圆柱长度编辑框, 圆柱比重组合框,
                                        圆柱实心单选框, 圆柱体计算按钮};
inline constexpr Control kHollow[] = {圆柱形单选框, 圆柱直径编辑框, 圆柱长度编辑框, 圆柱比重组合框,
                                      圆柱空心单选框, 圆柱空心直径编辑框, 圆柱体计算按钮};
inline constexpr Control kHexagon[] = {六角形单选框, 六角对边编辑框, 六角长度编辑框, 六角比重组合框, 六角体计算按钮};
inline constexpr Control kRamp[] = {直径编辑框, 刀具直径编辑框, 下刀深度编辑框, 按钮2};
inline constexpr Control kTriangle[] = {角度b单选框, 直角边长a编辑框, 直角边长b编辑框, 直角边长c编辑框,
                                        角度a编辑框, 角度b编辑框, 三角函数计算按钮};
inline constexpr Control kAbout[] = {编辑框3};
}  // namespace tab_orders

inline constexpr TabOrderCase kTabOrderCases[] = {
    {"block", keyboard_steps::kBlockTab, tab_orders::kBlock},
    {"block 4R", keyboard_steps::k4RThenItsTab, tab_orders::kBlock4R},
    {"cylinder", keyboard_steps::kCylinderThenItsTab, tab_orders::kCylinder},
    {"hollow cylinder", keyboard_steps::kHollowThenItsTab, tab_orders::kHollow},
    {"hexagon", keyboard_steps::kHexagonThenItsTab, tab_orders::kHexagon},
    {"ramp angle", keyboard_steps::kRampTab, tab_orders::kRamp},
    {"triangle", keyboard_steps::kTargetThenItsTab, tab_orders::kTriangle},
    {"about", keyboard_steps::kAboutTab, tab_orders::kAbout},
};

// Text typed key by key, nothing selected first, right after a key took the focus into a
// box that already holds text: Tab, Shift+Tab, or a page key to the page's first box.
// The keyboard selects a one-line box's whole text as it enters it, so what is typed
// replaces it (a correction by the keyboard gives the line it says); the About box keeps
// its caret at the start, so there it goes in before the text. The web page turns its
// pages with web_key.
struct TypeAfterKeyCase {
    std::string_view name;
    std::span<const UserStep> steps;  // the boxes filled, then the page shown
    Control from;                     // where the focus is before the key
    Key key;
    Control box;                      // where the key takes it
    std::string_view typed;
    bool replaces = true;             // false: typed in before the text the box holds
    Key web_key = key;
};

namespace type_after_key_steps {
using enum Control;
inline constexpr UserStep kBlock[] = {
    {Step::Type, 长方形长度编辑框, "1000"}, {Step::Type, 长方形宽度编辑框, "50"}, {Step::Type, 长方形料厚编辑框, "10"}};
inline constexpr UserStep kBlockBrass[] = {{Step::Type, 长方形长度编辑框, "1000"}, {Step::Pick, 长方形比重组合框, {}, 3}};
inline constexpr UserStep kBlockDensityTyped[] = {{Step::Type, 长方形比重组合框, "7.85"}};
inline constexpr UserStep kHollow[] = {{Step::Click, 圆柱形单选框},
                                       {Step::Click, 圆柱空心单选框},
                                       {Step::Type, 圆柱直径编辑框, "50"},
                                       {Step::Type, 圆柱空心直径编辑框, "30"},
                                       {Step::Pick, 圆柱比重组合框, {}, 2}};
inline constexpr UserStep kHexagon[] = {{Step::Click, 六角形单选框}, {Step::Type, 六角对边编辑框, "30"}};
inline constexpr UserStep kRamp[] = {{Step::ClickTab, 选择夹, {}, 1},
                                     {Step::Type, 直径编辑框, "20"},
                                     {Step::Type, 刀具直径编辑框, "10"},
                                     {Step::Type, 下刀深度编辑框, "1"}};
inline constexpr UserStep kRampThenBack[] = {
    {Step::ClickTab, 选择夹, {}, 1}, {Step::Type, 直径编辑框, "20"}, {Step::ClickTab, 选择夹, {}, 0}};
inline constexpr UserStep kTriangle[] = {
    {Step::ClickTab, 选择夹, {}, 2}, {Step::Type, 角度a编辑框, "30"}, {Step::Type, 角度b编辑框, "60"}};
inline constexpr UserStep kAbout[] = {{Step::ClickTab, 选择夹, {}, 3}};
}  // namespace type_after_key_steps

inline constexpr TypeAfterKeyCase kTypeAfterKeyCases[] = {
    {"block length, Shift+Tab", type_after_key_steps::kBlock, Control::长方形宽度编辑框, Key::ShiftTab,
     Control::长方形长度编辑框, "20"},
    {"block width, Tab", type_after_key_steps::kBlock, Control::长方形长度编辑框, Key::Tab, Control::长方形宽度编辑框,
     "20"},
    {"block material box holding a pick, Tab", type_after_key_steps::kBlockBrass, Control::圆弧类型单选框无, Key::Tab,
     Control::长方形比重组合框, "2.7"},
    {"block material box holding a typed density, Shift+Tab", type_after_key_steps::kBlockDensityTyped,
     Control::长方体计算按钮, Key::ShiftTab, Control::长方形比重组合框, "8.9"},
    {"hollow cylinder's bore, Shift+Tab", type_after_key_steps::kHollow, Control::圆柱体计算按钮, Key::ShiftTab,
     Control::圆柱空心直径编辑框, "40"},
    {"cylinder material box holding a pick, Shift+Tab", type_after_key_steps::kHollow, Control::圆柱空心单选框,
     Key::ShiftTab, Control::圆柱比重组合框, "7.85"},
    {"hexagon across flats, Tab", type_after_key_steps::kHexagon, Control::六角形单选框, Key::Tab,
     Control::六角对边编辑框, "24"},
    {"ramp tool diameter, Tab", type_after_key_steps::kRamp, Control::直径编辑框, Key::Tab, Control::刀具直径编辑框,
     "12"},
    {"ramp depth, Shift+Tab", type_after_key_steps::kRamp, Control::按钮2, Key::ShiftTab, Control::下刀深度编辑框,
     "0.5"},
    {"ramp page's first box, by a page key", type_after_key_steps::kRampThenBack, Control::长方形长度编辑框,
     Key::CtrlPageDown, Control::直径编辑框, "30", true, Key::AltPageDown},
    {"triangle angle, Shift+Tab", type_after_key_steps::kTriangle, Control::角度b编辑框, Key::ShiftTab,
     Control::角度a编辑框, "45"},
    {"triangle angle, Tab", type_after_key_steps::kTriangle, Control::角度a编辑框, Key::Tab, Control::角度b编辑框,
     "45"},
    {"about box, Tab from the strip", type_after_key_steps::kAbout, Control::选择夹, Key::Tab, Control::编辑框3, "注",
     false},
};

// Enter in a box that a notice answers; once the notice is closed, the box has the focus
// back with the selection it had, so what is typed next goes on where the typing stopped.
struct TypeAfterNoticeCase {
    std::string_view name;
    std::span<const UserStep> steps;  // the last one types into the box
    Control box;
    std::string_view notice;
    std::string_view typed;
    std::string_view box_after;
};

namespace type_after_notice_steps {
using enum Control;
inline constexpr UserStep kRampDiameter[] = {{Step::ClickTab, 选择夹, {}, 1}, {Step::Type, 直径编辑框, "20"}};
inline constexpr UserStep kTriangleSide[] = {{Step::ClickTab, 选择夹, {}, 2}, {Step::Type, 直角边长a编辑框, "3"}};
}  // namespace type_after_notice_steps

inline constexpr TypeAfterNoticeCase kTypeAfterNoticeCases[] = {
    {"ramp diameter, the caret at its end", type_after_notice_steps::kRampDiameter, Control::直径编辑框,
     "必要参数不能为空", "5", "205"},
    {"triangle side, the caret at its end", type_after_notice_steps::kTriangleSide, Control::直角边长a编辑框,
     "请选择你要求的数", "4", "34"},
};

// Tab or Shift+Tab with the focus on a result, which a click on it gave it (so that
// Ctrl+C copies what the mouse selected there). A result is no Tab stop: it sits
// between the tab strip and the page's first control.
struct ResultTabCase {
    std::string_view name;
    std::span<const UserStep> steps;
    Control result;
    Key key;
    Control focused;
};

inline constexpr ResultTabCase kResultTabCases[] = {
    {"block result, Tab", {}, Control::长方体重量标签, Key::Tab, Control::长方形单选框},
    {"block result, Shift+Tab", {}, Control::长方体重量标签, Key::ShiftTab, Control::选择夹},
    {"triangle result, Tab", keyboard_steps::kTriangleTab, Control::三角函数计算标签, Key::Tab, Control::直角边长a单选框},
};

// A page key pressed again and again, from the block's length box or from the tab
// strip: the pages it shows in turn (kPagesAtStart). From a control each page gets the
// focus on its first control; on the strip the arrows turn the pages and the focus
// stays on the strip. The browser keeps Ctrl+Tab and Ctrl+PgDn/PgUp for its own tabs, so
// the web page turns its pages with Alt+PgDn/PgUp instead.
struct PageKeyCase {
    std::string_view name;
    Key key;
    bool on_the_strip;
    std::span<const int> pages;
    Key web_key;
};

namespace page_key_turns {
inline constexpr int kForward[] = {1, 2, 3, 0};
inline constexpr int kBackward[] = {3, 2, 1, 0};
inline constexpr int kAlongTheStrip[] = {1, 2, 3};
}  // namespace page_key_turns

inline constexpr PageKeyCase kPageKeyCases[] = {
    {"Ctrl+Tab", Key::CtrlTab, false, page_key_turns::kForward, Key::AltPageDown},
    {"Ctrl+PgDn", Key::CtrlPageDown, false, page_key_turns::kForward, Key::AltPageDown},
    {"Ctrl+Shift+Tab", Key::CtrlShiftTab, false, page_key_turns::kBackward, Key::AltPageUp},
    {"Ctrl+PgUp", Key::CtrlPageUp, false, page_key_turns::kBackward, Key::AltPageUp},
    {"Right on the tab strip", Key::Right, true, page_key_turns::kAlongTheStrip, Key::Right},
};

// A key on the tab strip, with the page shown first: the page it shows then, with the
// focus still on the strip. At the strip's ends a desktop stops; the web page goes round,
// as the WAI-ARIA tabs pattern has it.
struct StripKeyCase {
    std::string_view name;
    int page;
    Key key;
    int desktop_page, web_page;
};

inline constexpr StripKeyCase kStripKeyCases[] = {
    {"Right at the last page", 3, Key::Right, 3, 0},
    {"Left at the first page", 0, Key::Left, 0, 3},
    {"Home", 2, Key::Home, 0, 0},
    {"End", 1, Key::End, 3, 3},
    {"Up", 1, Key::Up, 1, 1},
    {"Down", 2, Key::Down, 2, 2},
    {"Shift+Right", 0, Key::ShiftRight, 0, 0},
};

// Keys that mean nothing in a filled box of the block: Enter computes only without a
// modifier, and a page key with a Shift too much turns no page. The page, the focus and
// the line stay as they were, and no notice shows. The web page's page keys are Alt's.
struct InertKeyCase {
    std::string_view name;
    Key key;
    Key web_key = key;
};

inline constexpr InertKeyCase kInertKeyCases[] = {
    {"Ctrl+Enter", Key::CtrlEnter},
    {"Shift+Enter", Key::ShiftEnter},
    {"Alt+Enter", Key::AltEnter},
    {"Ctrl+Shift+PgDn", Key::CtrlShiftPageDown, Key::AltShiftPageDown},
    {"Ctrl+Shift+PgUp", Key::CtrlShiftPageUp, Key::AltShiftPageUp},
};

// Enter (or keypad Enter) after the steps, with the focus in a box or on a compute
// button: the result line, the one notice (empty for none), and what the box shows
// then (a decimal box the number the calculation read). Without a notice the focus
// stays where Enter was pressed.
struct EnterCase {
    std::string_view name;
    std::span<const UserStep> steps;
    Control enter_in;
    Key key;
    Control label;
    std::string_view line;
    std::string_view notice;
    std::string_view box_after;
};

namespace enter_steps {
using enum Control;
inline constexpr UserStep kBlock[] = {
    {Step::Type, 长方形长度编辑框, "100"}, {Step::Type, 长方形宽度编辑框, "50"}, {Step::Type, 长方形料厚编辑框, "10"}};
inline constexpr UserStep kBlockUnnormalised[] = {
    {Step::Type, 长方形长度编辑框, "100"},
    {Step::Type, 长方形宽度编辑框, "50"},
    {Step::Type, 长方形料厚编辑框, "10.00004"}};
inline constexpr UserStep kBlockAluminium[] = {{Step::Type, 长方形长度编辑框, "100"},
                                               {Step::Type, 长方形宽度编辑框, "50"},
                                               {Step::Type, 长方形料厚编辑框, "10"},
                                               {Step::Type, 长方形比重组合框, "2.7"}};
inline constexpr UserStep kRamp[] = {{Step::ClickTab, 选择夹, {}, 1},
                                     {Step::Type, 直径编辑框, "20"},
                                     {Step::Type, 刀具直径编辑框, "10"},
                                     {Step::Type, 下刀深度编辑框, "1"}};
inline constexpr UserStep kRampBlank[] = {{Step::ClickTab, 选择夹, {}, 1}};
}  // namespace enter_steps

inline constexpr EnterCase kEnterCases[] = {
    {"block, Enter in the last box", enter_steps::kBlock, Control::长方形料厚编辑框, Key::Enter,
     Control::长方体重量标签, "材料重量= 0.445 (kg)", "", "10"},
    {"a decimal box is normalised first", enter_steps::kBlockUnnormalised, Control::长方形料厚编辑框, Key::Enter,
     Control::长方体重量标签, "材料重量= 0.445 (kg)", "", "10"},
    {"block, keypad Enter in the material box", enter_steps::kBlockAluminium, Control::长方形比重组合框,
     Key::KeypadEnter, Control::长方体重量标签, "材料重量= 0.135 (kg)", "", "2.7"},
    {"ramp angle, Enter on the button", enter_steps::kRamp, Control::按钮2, Key::Enter, Control::倾斜角度标签,
     "倾斜角度 = 1.8232 °", "", ""},
    {"ramp angle, Enter on the button with the boxes blank", enter_steps::kRampBlank, Control::按钮2, Key::Enter,
     Control::倾斜角度标签, "倾斜角度 = ？", "必要参数不能为空", ""},
};

// Keys pressed in the block's material box after the block's sizes are typed, then a
// click on 计算: what the box shows and the line, the same as a pick with the mouse gives.
// On the desktop Down in a closed box picks the next item; the web page's box is the
// web's combobox, where Down opens the list, the arrows move in it and Enter picks.
// Neither goes round past the last item.
struct MaterialKeyCase {
    std::string_view name;
    std::span<const Key> keys, web_keys;
    std::string_view box_after;
    std::string_view line;
};

namespace material_keys {
inline constexpr Key kDownTwice[] = {Key::Down, Key::Down};
inline constexpr Key kOpenDownTwicePick[] = {Key::Down, Key::Down, Key::Down, Key::Enter};
inline constexpr Key kDownSixTimes[] = {Key::Down, Key::Down, Key::Down, Key::Down, Key::Down, Key::Down};
inline constexpr Key kOpenDownSixTimesPick[] = {Key::Down, Key::Down, Key::Down, Key::Down,
                                                Key::Down, Key::Down, Key::Down, Key::Enter};
}  // namespace material_keys

inline constexpr MaterialKeyCase kMaterialKeyCases[] = {
    {"the third item", material_keys::kDownTwice, material_keys::kOpenDownTwicePick, "铝", "材料重量= 0.135 (kg)"},
    {"past the last item", material_keys::kDownSixTimes, material_keys::kOpenDownSixTimesPick, "不锈钢",
     "材料重量= 0.39 (kg)"},
};

// Esc with the focus on a control of the page: it closes the window, and so ends the
// program, unless a material box's list is open, which it closes alone. A web page
// cannot close its browser's tab: there Esc closes an open list and does nothing else.
struct EscapeCase {
    std::string_view name;
    int page;
    Control focused;
    bool list_open;
};

inline constexpr EscapeCase kEscapeCases[] = {
    {"decimal box", 0, Control::长方形长度编辑框, false},
    {"material box", 0, Control::长方形比重组合框, false},
    {"radio button", 0, Control::长方形单选框, false},
    {"compute button", 0, Control::长方体计算按钮, false},
    {"edit box", 1, Control::直径编辑框, false},
    {"about box", 3, Control::编辑框3, false},
    {"material box with its list open", 0, Control::长方形比重组合框, true},
};

// The arrow keys in a radio group follow each window system's own convention: Windows
// goes round the group in its order, either arrow direction; Qt moves to the nearest
// button in the arrow's direction on the screen and stops at the group's ends; a
// browser goes round the group in document order, as Windows does. Either way the
// button reached is checked and its handler runs.
struct ArrowOutcome {
    std::span<const Control> focus;  // after each key
    int width, height;               // the window's size after the last
};

struct RadioArrowCase {
    std::string_view name;
    std::span<const UserStep> steps;
    Control start;
    std::span<const Key> keys;
    ArrowOutcome windows, qt, web;
};

namespace radio_arrows {
using enum Control;
inline constexpr Key kRightTwice[] = {Key::Right, Key::Right};
inline constexpr Key kLeftTwice[] = {Key::Left, Key::Left};
inline constexpr Key kDownTwice[] = {Key::Down, Key::Down};
inline constexpr Control kHexagonThenCylinder[] = {六角形单选框, 圆柱形单选框};
inline constexpr Control kHexagonTwice[] = {六角形单选框, 六角形单选框};
inline constexpr Control kCylinderThenHexagon[] = {圆柱形单选框, 六角形单选框};
inline constexpr Control kCylinderTwice[] = {圆柱形单选框, 圆柱形单选框};
inline constexpr Control kHollowThenSolid[] = {圆柱空心单选框, 圆柱实心单选框};
inline constexpr Control kSolidTwice[] = {圆柱实心单选框, 圆柱实心单选框};
}  // namespace radio_arrows

inline constexpr RadioArrowCase kRadioArrowCases[] = {
    {"shapes, Right past the last",
     {},
     Control::长方形单选框,
     radio_arrows::kRightTwice,
     {radio_arrows::kHexagonThenCylinder, 370, 325},
     {radio_arrows::kHexagonTwice, 370, 308},
     {radio_arrows::kHexagonThenCylinder, 370, 325}},
    {"shapes, Left past the first",
     {},
     Control::长方形单选框,
     radio_arrows::kLeftTwice,
     {radio_arrows::kCylinderThenHexagon, 370, 308},
     {radio_arrows::kCylinderTwice, 370, 325},
     {radio_arrows::kCylinderThenHexagon, 370, 308}},
    // Qt finds no button below in a row of buttons.
    {"cylinder variant, Down",
     keyboard_steps::kCylinder,
     Control::圆柱实心单选框,
     radio_arrows::kDownTwice,
     {radio_arrows::kHollowThenSolid, 370, 325},
     {radio_arrows::kSolidTwice, 370, 325},
     {radio_arrows::kHollowThenSolid, 370, 325}},
};

}  // namespace machcalc::testing
