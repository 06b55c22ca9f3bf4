// The real Win32 window, driven with window messages under wine (or Windows).
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "rules/keyboard.h"
#include "support/keyboard_cases.h"
#include "support/widget_cases.h"
#include "utf16/utf16.h"
#include "win32/control_ids.h"
#include "win32/diagram_window.h"
#include "window_driver.h"

namespace machcalc::testing {

// Failures name the table row.
void PrintTo(const PageSizeCase& row, std::ostream* out) { *out << row.name; }
// These overloads sit in the case types' namespace, so GoogleTest finds them by argument-dependent
// lookup and names each parameterised failure by its row's name rather than its bytes.
void PrintTo(const DecimalTypingCase& row, std::ostream* out) { *out << row.name; }
void PrintTo(const EndToEndCase& row, std::ostream* out) { *out << row.name; }
void PrintTo(const FirstFocusCase& row, std::ostream* out) { *out << row.name; }
void PrintTo(const TabOrderCase& row, std::ostream* out) { *out << row.name; }
void PrintTo(const PageKeyCase& row, std::ostream* out) { *out << row.name; }
void PrintTo(const EnterCase& row, std::ostream* out) { *out << row.name; }
void PrintTo(const EscapeCase& row, std::ostream* out) { *out << row.name; }
void PrintTo(const RadioArrowCase& row, std::ostream* out) { *out << row.name; }
void PrintTo(const ResultTabCase& row, std::ostream* out) { *out << row.name; }
void PrintTo(const StripKeyCase& row, std::ostream* out) { *out << row.name; }
void PrintTo(const InertKeyCase& row, std::ostream* out) { *out << row.name; }
void PrintTo(const TypeAfterNoticeCase& row, std::ostream* out) { *out << row.name; }
void PrintTo(const TypeAfterKeyCase& row, std::ostream* out) { *out << row.name; }

namespace {

using enum Control;

// Builds the width-then-height pair that outer_size() and the table sizes are compared as.
Size size(long width, long height) { return {width, height}; }

// IsWindowVisible is true only when the control and every ancestor have WS_VISIBLE, so a control
// on a hidden page counts as hidden.
bool visible(const StartedWindow& w, Control id) { return IsWindowVisible(w.get(id)) != FALSE; }
// Only BST_CHECKED counts; an indeterminate state reads as unchecked.
bool checked(const StartedWindow& w, Control id) { return SendMessageW(w.get(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
LONG style(HWND window) { return GetWindowLongW(window, GWL_STYLE); }

// The start state: page 0, the block group alone shown, the default radio in each group checked,
// and the arc caption and arc box hidden while the arc type is 无.
TEST(MainWindowTest, StartsOnTheBlockAt340x335) {
    StartedWindow w;
    wchar_t title[32];
    GetWindowTextW(w.window.handle(), title, 32);
    EXPECT_EQ(std::wstring(title), L"计算器");
    EXPECT_EQ(w.outer_size(), size(340, 335));
    EXPECT_EQ(w.window.current_page(), 0);
    EXPECT_TRUE(visible(w, 长方体分组框));
    EXPECT_FALSE(visible(w, 圆柱体分组框));
    EXPECT_FALSE(visible(w, 六角体分组框));
    EXPECT_TRUE(checked(w, 长方形单选框));
    EXPECT_TRUE(checked(w, 圆弧类型单选框无));
    EXPECT_TRUE(checked(w, 圆柱实心单选框));
    EXPECT_FALSE(visible(w, 圆弧标签));
    EXPECT_FALSE(visible(w, 长方形圆弧编辑框));
    EXPECT_EQ(w.place(长方体重量标签).top, 184);
    EXPECT_EQ(w.place(长方体分组框).bottom - w.place(长方体分组框).top, 220);
    // Each material box starts with no text, yet the toolkit reports item 0 as its list selection.
    for (Control box : {圆柱比重组合框, 长方形比重组合框, 六角比重组合框}) {
        EXPECT_EQ(w.text(box), "");
        EXPECT_EQ(w.window.toolkit().list_selection(box), 0);
    }
    // Fixed border, minimise box, no maximise box.
    const LONG window_style = style(w.window.handle());
    EXPECT_FALSE(window_style & WS_THICKFRAME);
    EXPECT_FALSE(window_style & WS_MAXIMIZEBOX);
    EXPECT_TRUE(window_style & WS_MINIMIZEBOX);
    // A nonzero class icon means the window class was registered with a large icon.
    EXPECT_NE(GetClassLongPtrW(w.window.handle(), GCLP_HICON), 0);
}

// The tab control fills the client from its origin (616 x 544). Page controls are placed from its
// top-left corner. A control inside a group box is placed from the group box, its parent: the
// length box at 104,28 sits within the group at 8,64.
TEST(MainWindowTest, PlacesPageControlsFromTheTabControlsCorner) {
    StartedWindow w;
    const RECT tabs = w.place(选择夹);
    EXPECT_EQ(tabs.left, 0);
    EXPECT_EQ(tabs.top, 0);
    EXPECT_EQ(tabs.right, 616);
    EXPECT_EQ(tabs.bottom, 544);
    EXPECT_EQ(w.place(长方形单选框).left, 128);
    EXPECT_EQ(w.place(长方形单选框).top, 32);
    EXPECT_EQ(w.place(长方体分组框).left, 8);
    EXPECT_EQ(w.place(长方体分组框).top, 64);
    EXPECT_EQ(w.place(长方形长度编辑框).left, 104);  // inside the group box
    EXPECT_EQ(w.place(长方形长度编辑框).top, 28);
}

// Every place, size and font of the catalogue scales with the monitor's DPI; at 96
// DPI they are the catalogue's pixels. (scripts/test-windows runs this at 96 and 144.)
TEST(HighDpiTest, ScalesTheCatalogueByTheMonitorsDpi) {
    StartedWindow w;
    const int dpi = w.window.dpi();
    // MulDiv rounds to the nearest pixel: at 144 DPI, 340 gives 510 and 335 gives 502.5, written
    // 503.
    const auto at_dpi = [dpi](int pixels) { return static_cast<long>(MulDiv(pixels, dpi, 96)); };
    EXPECT_EQ(w.outer_size(), size(at_dpi(340), at_dpi(335)));
    EXPECT_EQ(w.place(六角形单选框).left, at_dpi(240));
    EXPECT_EQ(w.place(长方体计算按钮).top, at_dpi(152));
    EXPECT_EQ(w.place(长方体计算按钮).right - w.place(长方体计算按钮).left, at_dpi(72));
    const auto font_of = [&](Control id) {
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(w.get(id), WM_GETFONT, 0, 0)), sizeof(font), &font);
        return font;
    };
    // A negative lfHeight is the character height without internal leading, so 32 means 32-pixel
    // characters at 96 DPI and 48 at 144.
    EXPECT_EQ(font_of(按钮2).lfHeight, -at_dpi(32));
    EXPECT_EQ(font_of(按钮2).lfWeight, FW_BOLD);
    EXPECT_EQ(font_of(长方体计算按钮).lfHeight, -at_dpi(24));
    EXPECT_EQ(font_of(标签10).lfHeight, -at_dpi(19));
    EXPECT_EQ(font_of(长方形长度编辑框).lfHeight, -at_dpi(16));
}

// Moved to a monitor of another DPI, the window lays itself out again at that DPI.
TEST(HighDpiTest, FollowsAChangeOfDpi) {
    StartedWindow w;
    RECT frame;
    GetWindowRect(w.window.handle(), &frame);
    // Picks a DPI that differs from the current one, so the message is a real change whichever DPI
    // the run started at.
    const int dpi = w.window.dpi() == 120 ? 96 : 120;  // 125 %, or back to 100 %
    // WM_DPICHANGED carries the new DPI in both words of wParam and a suggested frame in lParam.
    // Passing the current frame leaves only the relayout to check. The pump lets any posted
    // follow-up messages run before the sizes are read.
    SendMessageW(w.window.handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&frame));
    w.pump();
    const auto at_dpi = [dpi](int pixels) { return static_cast<long>(MulDiv(pixels, dpi, 96)); };
    EXPECT_EQ(w.outer_size(), size(at_dpi(340), at_dpi(335)));
    EXPECT_EQ(w.place(长方形长度编辑框).left, at_dpi(104));
    // A page turned after the change is also laid out at the new DPI: page 2's 615 x 580 is
    // scaled, and its picture bottom is 24 + 216 scaled.
    w.click_tab(2);
    EXPECT_EQ(w.outer_size(), size(at_dpi(615), at_dpi(580)));
    EXPECT_EQ(w.place(图片框1).bottom, at_dpi(24 + 216));
}

// UI-automation tools find the controls by these numbers.
TEST(MainWindowTest, ControlIdsAreTheCataloguesRowsFrom2000) {
    // The catalogue's rows become dialog ids counted from 2000; 选择夹 takes 2000.
    StartedWindow w;
    EXPECT_EQ(GetDlgCtrlID(w.get(选择夹)), 2000);
    EXPECT_EQ(GetDlgCtrlID(w.get(按钮2)), 2000 + static_cast<int>(按钮2));
    std::set<int> ids;
    for (const ControlSpec& row : catalogue()) {
        const int id = GetDlgCtrlID(w.get(row.id));
        // GetDlgItem on the parent must return the same control. The set also catches a duplicate
        // id anywhere in the window, not just among siblings.
        EXPECT_EQ(GetDlgItem(GetParent(w.get(row.id)), id), w.get(row.id)) << row.name;
        EXPECT_TRUE(ids.insert(id).second) << row.name;
    }
}

// Windows names a box after the text right before it in the z-order.
TEST(MainWindowTest, EachCaptionComesRightBeforeItsBox) {
    // Each box's previous sibling in the z-order must be its caption, as the heading above says.
    StartedWindow w;
    EXPECT_EQ(GetWindow(w.get(长方形长度编辑框), GW_HWNDPREV), w.get(轮廓线标签1));
    EXPECT_EQ(GetWindow(w.get(圆柱空心直径编辑框), GW_HWNDPREV), w.get(空心直径标签));
    EXPECT_EQ(GetWindow(w.get(六角比重组合框), GW_HWNDPREV), w.get(料厚标签4));
    EXPECT_EQ(GetWindow(w.get(直径编辑框), GW_HWNDPREV), w.get(标签5));
    EXPECT_EQ(GetWindow(w.get(角度b编辑框), GW_HWNDPREV), w.get(标签4));
}

class PageSizeTest : public ::testing::TestWithParam<PageSizeCase> {};

// Radios are clicked first to set the layout, then the test goes through page 3, so the size
// checked comes from the click on the wanted page and not from the start state. The watcher
// catches any diagram window that an arc radio opens.
TEST_P(PageSizeTest, TabClicksResizeTheWindow) {
    StartedWindow w;
    ModalWatcher watcher(w.window.handle());
    for (Control radio : GetParam().radios) w.click(radio);
    w.click_tab(3);
    w.click_tab(GetParam().page);
    EXPECT_EQ(w.window.current_page(), GetParam().page);
    EXPECT_EQ(w.outer_size(), size(GetParam().width, GetParam().height));
}

INSTANTIATE_TEST_SUITE_P(Pages, PageSizeTest, ::testing::ValuesIn(kPageSizeCases));

// Clicking the already checked 无 sets 370 x 342; clicking page 0's own tab gives back 340 x 335.
TEST(MainWindowTest, ClickOnTheCurrentTabAppliesTheRuleAgain) {
    StartedWindow w;
    w.click(圆弧类型单选框无);
    EXPECT_EQ(w.outer_size(), size(370, 342));
    w.click_tab(0);
    EXPECT_EQ(w.outer_size(), size(340, 335));
}

TEST(MainWindowTest, PagesShowOnlyTheirOwnControls) {
    StartedWindow w;
    w.click_tab(2);
    EXPECT_TRUE(visible(w, 图片框1));
    EXPECT_FALSE(visible(w, 长方体分组框));
    w.click_tab(0);
    EXPECT_TRUE(visible(w, 长方体分组框));
    EXPECT_FALSE(visible(w, 长方形圆弧编辑框));  // hidden by the layout, stays hidden
}

class DecimalTypingTest : public ::testing::TestWithParam<DecimalTypingCase> {};

// Keystrokes are filtered as typed, and the kept text is rewritten when the focus leaves; the
// table gives both halves.
TEST_P(DecimalTypingTest, FiltersTypingAndNormalisesOnFocusLoss) {
    StartedWindow w;
    w.type(长方形长度编辑框, GetParam().typed);
    w.focus(长方形宽度编辑框);
    EXPECT_EQ(w.text(长方形长度编辑框), GetParam().after_focus_loss);
}

INSTANTIATE_TEST_SUITE_P(Typing, DecimalTypingTest, ::testing::ValuesIn(kDecimalTypingCases));

class RejectedKeyTest : public ::testing::TestWithParam<RejectedKeyCase> {};

// A rejected key must leave the text and the selection exactly as EM_SETSEL set them, including a
// selection that the key would otherwise have replaced.
TEST_P(RejectedKeyTest, ChangesNothing) {
    const RejectedKeyCase& c = GetParam();
    StartedWindow w;
    w.type(长方形长度编辑框, c.text);
    const HWND box = w.get(长方形长度编辑框);
    SendMessageW(box, EM_SETSEL, static_cast<WPARAM>(c.selection_start), static_cast<LPARAM>(c.selection_end));
    w.type(长方形长度编辑框, std::string(1, c.key));
    DWORD start = 0, end = 0;
    SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(w.text(长方形长度编辑框), c.text);
    EXPECT_EQ(start, static_cast<DWORD>(c.selection_start));
    EXPECT_EQ(end, static_cast<DWORD>(c.selection_end));
}

INSTANTIATE_TEST_SUITE_P(Typing, RejectedKeyTest, ::testing::ValuesIn(kRejectedKeyCases));

class DecimalInputMethodTest : public ::testing::TestWithParam<DecimalTypingCase> {};

TEST_P(DecimalInputMethodTest, FiltersAnInputMethodsCharacters) {
    StartedWindow w;
    w.type_through_input_method(长方形长度编辑框, GetParam().typed);
    w.focus(长方形宽度编辑框);
    EXPECT_EQ(w.text(长方形长度编辑框), GetParam().after_focus_loss);
}

INSTANTIATE_TEST_SUITE_P(InputMethod, DecimalInputMethodTest, ::testing::ValuesIn(kDecimalInputMethodCases));

class DecimalPasteTest : public ::testing::TestWithParam<DecimalTypingCase> {};

// Pasted text bypasses the keystroke filter: it shows as pasted and is only normalised on focus
// loss.
TEST_P(DecimalPasteTest, KeepsPastedTextUntilFocusLoss) {
    StartedWindow w;
    w.paste(长方形长度编辑框, GetParam().typed);
    EXPECT_EQ(w.text(长方形长度编辑框), GetParam().typed);
    w.focus(长方形宽度编辑框);
    EXPECT_EQ(w.text(长方形长度编辑框), GetParam().after_focus_loss);
}

INSTANTIATE_TEST_SUITE_P(Pasting, DecimalPasteTest, ::testing::ValuesIn(kDecimalPasteCases));

// Normalising "12.50" to "12.5" must not move the caret set at 1.
TEST(DecimalEntryBoxTest, KeepsTheCaretWhereItWas) {
    StartedWindow w;
    w.type(长方形长度编辑框, "12.50");
    SendMessageW(w.get(长方形长度编辑框), EM_SETSEL, 1, 1);
    w.focus(长方形宽度编辑框);
    DWORD start = 0, end = 0;
    SendMessageW(w.get(长方形长度编辑框), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(w.text(长方形长度编辑框), "12.5");
    EXPECT_EQ(start, 1u);
}

// The hollow-diameter box only shows after choosing cylinder and then hollow. It keeps letters and
// spaces after focus loss, unlike the decimal boxes.
TEST(MainWindowTest, PlainEditBoxesAcceptAnyText) {
    StartedWindow w;
    w.click(圆柱形单选框);
    w.click(圆柱空心单选框);
    w.type(圆柱空心直径编辑框, "abc 0");
    w.focus(圆柱直径编辑框);
    EXPECT_EQ(w.text(圆柱空心直径编辑框), "abc 0");
}

// Typing makes the selection -1 and adds nothing to the five-item list. The second character goes
// after the first, so the text is "45" and no item is auto-completed.
TEST(MaterialBoxTest, TakesTypedTextLiterally) {
    StartedWindow w;
    w.type(长方形比重组合框, "4");
    EXPECT_EQ(w.text(长方形比重组合框), "4");
    EXPECT_EQ(w.window.toolkit().list_selection(长方形比重组合框), -1);
    w.type(长方形比重组合框, "5");
    EXPECT_EQ(SendMessageW(w.get(长方形比重组合框), CB_GETCOUNT, 0, 0), 5);
    w.focus(长方形长度编辑框);
    EXPECT_EQ(w.window.toolkit().list_selection(长方形比重组合框), -1);
    EXPECT_EQ(w.text(长方形比重组合框), "45");  // typed after the 4, not auto-completed
}

// Picking item 3 shows its text and selects it; any typed character drops the selection to -1.
TEST(MaterialBoxTest, SelectionFollowsPicks) {
    StartedWindow w;
    w.click(六角形单选框);
    w.pick(六角比重组合框, 3);
    EXPECT_EQ(w.text(六角比重组合框), "黄铜");
    EXPECT_EQ(w.window.toolkit().list_selection(六角比重组合框), 3);
    w.type(六角比重组合框, "1");
    EXPECT_EQ(w.window.toolkit().list_selection(六角比重组合框), -1);
}

class EndToEndTest : public ::testing::TestWithParam<EndToEndCase> {};

// An empty notice means no modal window may appear; otherwise exactly one appears, with that text.
TEST_P(EndToEndTest, StepsGiveTheResultLine) {
    StartedWindow w;
    ModalWatcher watcher(w.window.handle());
    w.run(GetParam().steps);
    EXPECT_EQ(w.text(GetParam().label), GetParam().line);
    if (GetParam().notice.empty()) {
        EXPECT_TRUE(watcher.seen().empty());
    } else {
        ASSERT_EQ(watcher.seen().size(), 1u);
        EXPECT_EQ(watcher.seen()[0].text, GetParam().notice);
    }
}

INSTANTIATE_TEST_SUITE_P(Calculations, EndToEndTest, ::testing::ValuesIn(kEndToEndCases));

class ResultCopyTest : public ::testing::TestWithParam<EndToEndCase> {};

// Selected with the mouse and copied, a result looks as the other labels: no frame, no
// caret, the page's background.
TEST_P(ResultCopyTest, IsSelectedWithTheMouseAndCopied) {
    const EndToEndCase& c = GetParam();
    StartedWindow w;
    {
        ModalWatcher watcher(w.window.handle());
        w.run(c.steps);
    }
    const HWND label = w.get(c.label);
    clear_clipboard();
    w.select_with_mouse(c.label);
    DWORD start = 0, end = 0;
    SendMessageW(label, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    // EM_GETSEL counts UTF-16 units, so the end is the UTF-16 length of the line, not its UTF-8
    // byte count.
    EXPECT_EQ(end, utf16(c.line).size());
    w.press(Key::CtrlC);
    EXPECT_EQ(clipboard_text(), c.line);
    clear_clipboard();
    // Both routes must copy the whole line: Ctrl+C, and the context-menu item whose text begins
    // with 复制.
    const std::vector<std::string> items = w.copy_with_context_menu(c.label);
    EXPECT_TRUE(std::ranges::any_of(items, [](const std::string& item) { return item.starts_with("复制"); }))
        << "no 复制 among " << items.size() << " items";
    EXPECT_EQ(clipboard_text(), c.line);
    EXPECT_FALSE(style(label) & (WS_BORDER | WS_TABSTOP));
    EXPECT_FALSE(GetWindowLongW(label, GWL_EXSTYLE) & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE));
}

INSTANTIATE_TEST_SUITE_P(Calculations, ResultCopyTest, ::testing::ValuesIn(kEndToEndCases));

// The notice is a standard dialog (class #32770) owned by the main window, which is disabled while
// it is open and enabled again after it. Computing page 1 with empty inputs raises it and leaves
// the angle line ending in ？.
TEST(NoticeBoxTest, IsAnOwnedMessageBoxWithAnExclamationAndOneButton) {
    StartedWindow w;
    ModalWatcher watcher(w.window.handle());
    w.click_tab(1);
    w.click(按钮2);
    ASSERT_EQ(watcher.seen().size(), 1u);
    const SeenModal& notice = watcher.seen()[0];
    EXPECT_EQ(notice.window_class, L"#32770");
    EXPECT_EQ(notice.title, "信息提示");
    EXPECT_EQ(notice.text, "必要参数不能为空");
    EXPECT_TRUE(notice.exclamation_icon);
    EXPECT_EQ(notice.buttons, 1);
    EXPECT_TRUE(notice.owned_by_main_window);
    EXPECT_TRUE(notice.main_window_disabled);
    EXPECT_TRUE(IsWindowEnabled(w.window.handle()));
    EXPECT_EQ(w.text(倾斜角度标签), "倾斜角度 = ？");
}

// Clicking 2R twice opens its diagram twice, so a click on the checked radio opens it again. 无
// opens nothing and 4R opens the third window. Each diagram is 445 x 183 with a 440 x 144 picture
// at its origin. Afterwards 4R gives 370 x 380 with the arc box shown; hexagon then page 0 gives
// 370 x 308.
TEST(DiagramWindowTest, ArcTypeButtonsOpenTheirDiagramWindows) {
    StartedWindow w;
    ModalWatcher watcher(w.window.handle());
    w.click(圆弧类型单选框2R);
    w.click(圆弧类型单选框2R);
    w.click(圆弧类型单选框无);
    w.click(圆弧类型单选框4R);
    ASSERT_EQ(watcher.seen().size(), 3u);
    const std::string titles[] = {"圆弧类型2R示意图", "圆弧类型2R示意图", "圆弧类型4R示意图"};
    for (std::size_t i = 0; i < 3; ++i) {
        const SeenModal& seen = watcher.seen()[i];
        EXPECT_EQ(seen.window_class, kDiagramWindowClass);
        EXPECT_EQ(seen.title, titles[i]);
        EXPECT_EQ(seen.outer_size, size(445, 183));
        ASSERT_TRUE(seen.picture);
        EXPECT_EQ(seen.picture->left, 0);
        EXPECT_EQ(seen.picture->top, 0);
        EXPECT_EQ(seen.picture->right, 440);
        EXPECT_EQ(seen.picture->bottom, 144);
        EXPECT_TRUE(seen.owned_by_main_window);
        EXPECT_TRUE(seen.main_window_disabled);
        EXPECT_TRUE(seen.has_icon);
        // Close box only, fixed border.
        EXPECT_TRUE(seen.style & WS_SYSMENU);
        EXPECT_FALSE(seen.style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
    }
    EXPECT_TRUE(IsWindowEnabled(w.window.handle()));
    EXPECT_TRUE(checked(w, 圆弧类型单选框4R));
    EXPECT_EQ(w.outer_size(), size(370, 380));
    EXPECT_TRUE(visible(w, 长方形圆弧编辑框));
    w.click(六角形单选框);
    w.click_tab(0);
    EXPECT_EQ(w.outer_size(), size(370, 308));
}

// The about text is editable and has no scroll bars. Enter in it inserts a line break rather than
// acting as a dialog key.
TEST(AboutPageTest, HoldsItsEditableTextAndTakesNewLines) {
    StartedWindow w;
    w.click_tab(3);
    const HWND about = w.get(编辑框3);
    EXPECT_NE(w.text(编辑框3).find("材料比重可任意输入参数。"), std::string::npos);
    EXPECT_FALSE(style(about) & (ES_READONLY | WS_VSCROLL | WS_HSCROLL));
    EXPECT_EQ(w.focused(), 编辑框3);
    const std::size_t before = w.text(编辑框3).size();
    w.press(VK_RETURN);
    EXPECT_EQ(w.text(编辑框3).size(), before + 2);  // a new line, CR LF
}

// Comparing by name makes a failure print readable control names; an empty optional prints
// "(none)".
std::string name_of(std::optional<Control> id) { return id ? std::string(spec_of(*id).name) : "(none)"; }

class FirstFocusTest : public ::testing::TestWithParam<FirstFocusCase> {};

TEST_P(FirstFocusTest, PutsTheFocusOnThePagesFirstControl) {
    // Only desktop rows apply to the Win32 window.
    if (GetParam().layout != Layout::Desktop) GTEST_SKIP() << "the touch layout is the web page's";
    StartedWindow w;
    w.run(GetParam().steps);
    EXPECT_EQ(name_of(w.focused()), name_of(GetParam().focused));
}

INSTANTIATE_TEST_SUITE_P(Keyboard, FirstFocusTest, ::testing::ValuesIn(kFirstFocusCases));

class TabOrderTest : public ::testing::TestWithParam<TabOrderCase> {};

// Tab walks the order, then lands on the tab strip, then wraps to the first control. Shift+Tab
// walks the same ring backwards.
TEST_P(TabOrderTest, TabAndShiftTabFollowTheReadingOrder) {
    const TabOrderCase& c = GetParam();
    StartedWindow w;
    ModalWatcher watcher(w.window.handle());
    w.run(c.steps);
    for (Control id : c.order) {
        EXPECT_EQ(name_of(w.focused()), name_of(id));
        w.press(Key::Tab);
    }
    EXPECT_EQ(name_of(w.focused()), name_of(选择夹));
    w.press(Key::Tab);
    EXPECT_EQ(name_of(w.focused()), name_of(c.order.front()));
    w.press(Key::ShiftTab);
    EXPECT_EQ(name_of(w.focused()), name_of(选择夹));
    for (auto id = c.order.rbegin(); id != c.order.rend(); ++id) {
        w.press(Key::ShiftTab);
        EXPECT_EQ(name_of(w.focused()), name_of(*id));
    }
}

INSTANTIATE_TEST_SUITE_P(Keyboard, TabOrderTest, ::testing::ValuesIn(kTabOrderCases));

class TypeAfterKeyTest : public ::testing::TestWithParam<TypeAfterKeyCase> {};

// After the key puts the focus in the box, typing either replaces its whole text or goes in before
// it. The text must not be empty, or the two outcomes would look the same.
TEST_P(TypeAfterKeyTest, ReplacesTheBoxsTextOrGoesInBeforeIt) {
    const TypeAfterKeyCase& c = GetParam();
    StartedWindow w;
    ModalWatcher watcher(w.window.handle());
    w.run(c.steps);
    w.focus(c.from);
    const std::string before = w.text(c.box);
    ASSERT_FALSE(before.empty());
    w.press(c.key);
    EXPECT_EQ(name_of(w.focused()), name_of(c.box));
    w.type_into_focus(c.typed);
    EXPECT_EQ(w.text(c.box), std::string(c.typed) + (c.replaces ? "" : before));
}

INSTANTIATE_TEST_SUITE_P(Keyboard, TypeAfterKeyTest, ::testing::ValuesIn(kTypeAfterKeyCases));

class TypeAfterNoticeTest : public ::testing::TestWithParam<TypeAfterNoticeCase> {};

// Enter raises exactly one notice. Once it is gone, the focus is back in the box where typing
// stopped, and typing carries on there to give box_after.
TEST_P(TypeAfterNoticeTest, GoesOnWhereTheTypingStopped) {
    const TypeAfterNoticeCase& c = GetParam();
    StartedWindow w;
    ModalWatcher watcher(w.window.handle());
    w.run(c.steps);
    w.press(Key::Enter);
    ASSERT_EQ(watcher.seen().size(), 1u);
    EXPECT_EQ(watcher.seen().front().text, c.notice);
    EXPECT_EQ(name_of(w.focused()), name_of(c.box));
    w.type_into_focus(c.typed);
    EXPECT_EQ(w.text(c.box), c.box_after);
}

INSTANTIATE_TEST_SUITE_P(Keyboard, TypeAfterNoticeTest, ::testing::ValuesIn(kTypeAfterNoticeCases));

class StripKeyTest : public ::testing::TestWithParam<StripKeyCase> {};

// On the strip, the key turns to desktop_page or leaves the page as it was. Either way the focus
// stays on the strip and that page's first control shows.
TEST_P(StripKeyTest, TurnsThePagesOrNotAndKeepsTheFocus) {
    const StripKeyCase& c = GetParam();
    StartedWindow w;
    w.click_tab(c.page);
    w.focus(选择夹);
    w.press(c.key);
    EXPECT_EQ(w.window.current_page(), c.desktop_page);
    EXPECT_EQ(name_of(w.focused()), name_of(选择夹));
    EXPECT_EQ(visible(w, kPagesAtStart[c.desktop_page].first_control), true);
}

INSTANTIATE_TEST_SUITE_P(Keyboard, StripKeyTest, ::testing::ValuesIn(kStripKeyCases));

class InertKeyTest : public ::testing::TestWithParam<InertKeyCase> {};

// After the block steps the focus is in 长方形料厚编辑框; the key must change neither page, focus nor
// result line, and must open no window.
TEST_P(InertKeyTest, LeavesPageFocusAndLineAsTheyWere) {
    const InertKeyCase& c = GetParam();
    StartedWindow w;
    ModalWatcher watcher(w.window.handle());
    w.run(enter_steps::kBlock);
    const std::string line = w.text(长方体重量标签);
    w.press(c.key);
    EXPECT_EQ(w.window.current_page(), 0);
    EXPECT_EQ(name_of(w.focused()), name_of(长方形料厚编辑框));
    EXPECT_TRUE(watcher.seen().empty());
    EXPECT_EQ(w.text(长方体重量标签), line);
}

INSTANTIATE_TEST_SUITE_P(Keyboard, InertKeyTest, ::testing::ValuesIn(kInertKeyCases));

class PageKeyTest : public ::testing::TestWithParam<PageKeyCase> {};

// Each press turns to the next listed page with the same size a tab click gives. The focus stays
// on the strip if it started there; otherwise it goes to the page's first control.
TEST_P(PageKeyTest, TurnsThePagesLikeTabClicks) {
    const PageKeyCase& c = GetParam();
    StartedWindow w;
    w.focus(c.on_the_strip ? 选择夹 : 长方形长度编辑框);
    for (int page : c.pages) {
        w.press(c.key);
        const PageShown& shown = kPagesAtStart[page];
        EXPECT_EQ(w.window.current_page(), page);
        EXPECT_EQ(w.outer_size(), size(shown.width, shown.height));
        EXPECT_EQ(name_of(w.focused()), name_of(c.on_the_strip ? 选择夹 : shown.first_control));
        EXPECT_EQ(visible(w, 长方形长度编辑框), page == 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Keyboard, PageKeyTest, ::testing::ValuesIn(kPageKeyCases));

class ResultTabTest : public ::testing::TestWithParam<ResultTabCase> {};

// A mouse selection focuses the read-only result, and the key then moves the focus on from it to
// the expected control.
TEST_P(ResultTabTest, PassesAResultBy) {
    const ResultTabCase& c = GetParam();
    StartedWindow w;
    w.run(c.steps);
    w.select_with_mouse(c.result);
    EXPECT_EQ(name_of(w.focused()), name_of(c.result));
    w.press(c.key);
    EXPECT_EQ(name_of(w.focused()), name_of(c.focused));
}

INSTANTIATE_TEST_SUITE_P(Keyboard, ResultTabTest, ::testing::ValuesIn(kResultTabCases));

class RadioArrowTest : public ::testing::TestWithParam<RadioArrowCase> {};

// Each arrow moves the focus and the check together, step by step; the final size follows the
// layout that the last checked radio chose.
TEST_P(RadioArrowTest, ArrowsGoRoundTheGroupAndCheck) {
    const RadioArrowCase& c = GetParam();
    StartedWindow w;
    w.run(c.steps);
    w.focus(c.start);
    for (std::size_t i = 0; i < c.keys.size(); ++i) {
        w.press(c.keys[i]);
        EXPECT_EQ(name_of(w.focused()), name_of(c.windows.focus[i])) << "key " << i;
        EXPECT_TRUE(checked(w, c.windows.focus[i])) << "key " << i;
    }
    EXPECT_EQ(w.outer_size(), size(c.windows.width, c.windows.height));
}

INSTANTIATE_TEST_SUITE_P(Keyboard, RadioArrowTest, ::testing::ValuesIn(kRadioArrowCases));

class EnterTest : public ::testing::TestWithParam<EnterCase> {};

// Enter or the case's key in a box computes as the page's button does. Without a notice the focus
// stays in the box. A non-empty box_after also checks the box's text as rewritten by the
// computation.
TEST_P(EnterTest, ClicksTheComputeButton) {
    const EnterCase& c = GetParam();
    StartedWindow w;
    ModalWatcher watcher(w.window.handle());
    w.run(c.steps);
    w.focus(c.enter_in);
    w.press(c.key);
    EXPECT_EQ(w.text(c.label), c.line);
    if (c.notice.empty()) {
        EXPECT_TRUE(watcher.seen().empty());
        EXPECT_EQ(name_of(w.focused()), name_of(c.enter_in));
    } else {
        ASSERT_EQ(watcher.seen().size(), 1u);
        EXPECT_EQ(watcher.seen()[0].text, c.notice);
    }
    if (!c.box_after.empty()) {
        EXPECT_EQ(w.text(c.enter_in), c.box_after);
    }
}

INSTANTIATE_TEST_SUITE_P(Keyboard, EnterTest, ::testing::ValuesIn(kEnterCases));

class MaterialKeyTest : public ::testing::TestWithParam<MaterialKeyCase> {};

// The keys change the material box, and computing then proves which material the result used.
TEST_P(MaterialKeyTest, PicksAnItem) {
    const MaterialKeyCase& c = GetParam();
    StartedWindow w;
    ModalWatcher watcher(w.window.handle());
    w.run(enter_steps::kBlock);
    w.focus(长方形比重组合框);
    for (const Key key : c.keys) w.press(key);
    EXPECT_EQ(w.text(长方形比重组合框), c.box_after);
    w.click(长方体计算按钮);
    EXPECT_EQ(w.text(长方体重量标签), c.line);
    EXPECT_TRUE(watcher.seen().empty());
}

INSTANTIATE_TEST_SUITE_P(Keyboard, MaterialKeyTest, ::testing::ValuesIn(kMaterialKeyCases));

class EscapeTest : public ::testing::TestWithParam<EscapeCase> {};

// With the list dropped down, Esc only closes the list and the window survives with no quit.
// Otherwise Esc destroys the window and the quit status is 0.
TEST_P(EscapeTest, ClosesTheWindowOrAnOpenList) {
    const EscapeCase& c = GetParam();
    StartedWindow w;
    w.click_tab(c.page);
    w.focus(c.focused);
    if (c.list_open) {
        SendMessageW(w.get(c.focused), CB_SHOWDROPDOWN, TRUE, 0);
        w.pump();
        ASSERT_TRUE(SendMessageW(w.get(c.focused), CB_GETDROPPEDSTATE, 0, 0));
    }
    w.press(VK_ESCAPE);
    EXPECT_EQ(IsWindow(w.window.handle()) != FALSE, c.list_open);
    if (c.list_open) {
        EXPECT_FALSE(SendMessageW(w.get(c.focused), CB_GETDROPPEDSTATE, 0, 0));
        EXPECT_FALSE(w.quit_status());
    } else {
        EXPECT_EQ(w.quit_status(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Keyboard, EscapeTest, ::testing::ValuesIn(kEscapeCases));

}  // namespace
}  // namespace machcalc::testing

int main(int argc, char** argv) {
    // Registers the standard and tab control classes before any window is created, since the main
    // window's tab strip uses the common-controls class.
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
    InitCommonControlsEx(&controls);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
