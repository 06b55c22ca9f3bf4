// The real Win32 window, driven with window messages under wine (or Windows).
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <set>
#include <string>

#include "entry/arithmetic.h"
#include "rules/keyboard.h"
#include "support/widget_cases.h"
#include "win32/control_ids.h"
#include "win32/diagram_window.h"
#include "window_driver.h"

namespace machcalc::testing {

// Failures name the table row.
void PrintTo(const PageSizeCase& row, std::ostream* out) { *out << row.name; }
void PrintTo(const DecimalTypingCase& row, std::ostream* out) { *out << row.name; }
void PrintTo(const EndToEndCase& row, std::ostream* out) { *out << row.name; }

namespace {

using enum Control;

Size size(long width, long height) { return {width, height}; }

bool visible(const StartedWindow& w, Control id) { return IsWindowVisible(w.get(id)) != FALSE; }
bool checked(const StartedWindow& w, Control id) { return SendMessageW(w.get(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
LONG style(HWND window) { return GetWindowLongW(window, GWL_STYLE); }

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
    for (Control box : {圆柱比重组合框, 长方形比重组合框, 六角比重组合框}) {
        EXPECT_EQ(w.text(box), "");
        EXPECT_EQ(w.window.toolkit().list_selection(box), 0);
    }
    // Fixed border, minimise box, no maximise box.
    const LONG window_style = style(w.window.handle());
    EXPECT_FALSE(window_style & WS_THICKFRAME);
    EXPECT_FALSE(window_style & WS_MAXIMIZEBOX);
    EXPECT_TRUE(window_style & WS_MINIMIZEBOX);
    EXPECT_NE(GetClassLongPtrW(w.window.handle(), GCLP_HICON), 0);
}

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
    const int dpi = w.window.dpi() == 120 ? 96 : 120;  // 125 %, or back to 100 %
    SendMessageW(w.window.handle(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&frame));
    w.pump();
    const auto at_dpi = [dpi](int pixels) { return static_cast<long>(MulDiv(pixels, dpi, 96)); };
    EXPECT_EQ(w.outer_size(), size(at_dpi(340), at_dpi(335)));
    EXPECT_EQ(w.place(长方形长度编辑框).left, at_dpi(104));
    w.click_tab(2);
    EXPECT_EQ(w.outer_size(), size(at_dpi(615), at_dpi(580)));
    EXPECT_EQ(w.place(图片框1).bottom, at_dpi(24 + 216));
}

// UI-automation tools find the controls by these numbers.
TEST(MainWindowTest, ControlIdsAreTheCataloguesRowsFrom2000) {
    StartedWindow w;
    EXPECT_EQ(GetDlgCtrlID(w.get(选择夹)), 2000);
    EXPECT_EQ(GetDlgCtrlID(w.get(按钮2)), 2000 + static_cast<int>(按钮2));
    std::set<int> ids;
    for (const ControlSpec& row : catalogue()) {
        const int id = GetDlgCtrlID(w.get(row.id));
        EXPECT_EQ(GetDlgItem(GetParent(w.get(row.id)), id), w.get(row.id)) << row.name;
        EXPECT_TRUE(ids.insert(id).second) << row.name;
    }
}

// Windows names a box after the text right before it in the z-order.
TEST(MainWindowTest, EachCaptionComesRightBeforeItsBox) {
    StartedWindow w;
    EXPECT_EQ(GetWindow(w.get(长方形长度编辑框), GW_HWNDPREV), w.get(轮廓线标签1));
    EXPECT_EQ(GetWindow(w.get(圆柱空心直径编辑框), GW_HWNDPREV), w.get(空心直径标签));
    EXPECT_EQ(GetWindow(w.get(六角比重组合框), GW_HWNDPREV), w.get(料厚标签4));
    EXPECT_EQ(GetWindow(w.get(直径编辑框), GW_HWNDPREV), w.get(标签5));
    EXPECT_EQ(GetWindow(w.get(角度b编辑框), GW_HWNDPREV), w.get(标签4));
}

class PageSizeTest : public ::testing::TestWithParam<PageSizeCase> {};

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

TEST_P(DecimalTypingTest, FiltersTypingAndNormalisesOnFocusLoss) {
    StartedWindow w;
    w.type(长方形长度编辑框, GetParam().typed);
    w.focus(长方形宽度编辑框);
    EXPECT_EQ(w.text(长方形长度编辑框), GetParam().after_focus_loss);
}

INSTANTIATE_TEST_SUITE_P(Typing, DecimalTypingTest, ::testing::ValuesIn(kDecimalTypingCases));

TEST(DecimalEntryBoxTest, FiltersAnInputMethodsCharacters) {
    StartedWindow w;
    w.type_through_input_method(长方形长度编辑框, kDecimalInputMethodCase.typed);
    EXPECT_EQ(w.text(长方形长度编辑框), kDecimalInputMethodCase.after_focus_loss);
}

class DecimalPasteTest : public ::testing::TestWithParam<DecimalTypingCase> {};

TEST_P(DecimalPasteTest, KeepsPastedTextUntilFocusLoss) {
    StartedWindow w;
    w.paste(长方形长度编辑框, GetParam().typed);
    EXPECT_EQ(w.text(长方形长度编辑框), GetParam().typed);
    w.focus(长方形宽度编辑框);
    EXPECT_EQ(w.text(长方形长度编辑框), GetParam().after_focus_loss);
}

INSTANTIATE_TEST_SUITE_P(Pasting, DecimalPasteTest, ::testing::ValuesIn(kDecimalPasteCases));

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

TEST(MainWindowTest, PlainEditBoxesAcceptAnyText) {
    StartedWindow w;
    w.click(圆柱形单选框);
    w.click(圆柱空心单选框);
    w.type(圆柱空心直径编辑框, "abc 0");
    w.focus(圆柱直径编辑框);
    EXPECT_EQ(w.text(圆柱空心直径编辑框), "abc 0");
}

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

TEST_P(EndToEndTest, StepsGiveTheResultLine) {
    StartedWindow w;
    ModalWatcher watcher(w.window.handle());
    for (const UserStep& step : GetParam().steps) {
        switch (step.step) {
            case Step::ClickTab: w.click_tab(step.number); break;
            case Step::Click: w.click(step.control); break;
            case Step::Type: w.type(step.control, step.text); break;
            case Step::TypeThroughInputMethod: w.type_through_input_method(step.control, step.text); break;
            case Step::Pick: w.pick(step.control, step.number); break;
        }
    }
    EXPECT_EQ(w.text(GetParam().label), GetParam().line);
    if (GetParam().notice.empty()) {
        EXPECT_TRUE(watcher.seen().empty());
    } else {
        ASSERT_EQ(watcher.seen().size(), 1u);
        EXPECT_EQ(watcher.seen()[0].text, GetParam().notice);
    }
}

INSTANTIATE_TEST_SUITE_P(Calculations, EndToEndTest, ::testing::ValuesIn(kEndToEndCases));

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

// Tab and Shift+Tab through a page: one stop per radio group (its checked button), the
// hidden radius box skipped, the tab strip after the last control.
TEST(KeyboardTest, TabVisitsThePageInTabOrder) {
    StartedWindow w;
    w.click_tab(0);
    const Control forward[] = {长方形单选框, 长方形长度编辑框, 长方形宽度编辑框, 长方形料厚编辑框,
                               圆弧类型单选框无, 长方形比重组合框, 长方体计算按钮, 选择夹, 长方形单选框};
    EXPECT_EQ(w.focused(), forward[0]);
    for (std::size_t i = 1; i < std::size(forward); ++i) {
        w.press(VK_TAB);
        EXPECT_EQ(w.focused(), forward[i]) << "step " << i;
    }
    for (std::size_t i = std::size(forward) - 1; i-- > 0;) {
        w.press(VK_TAB, false, true);
        EXPECT_EQ(w.focused(), forward[i]) << "back to step " << i;
    }
}

TEST(KeyboardTest, ArrowsMoveWithinARadioGroupAndClick) {
    StartedWindow w;
    w.click_tab(0);
    ASSERT_EQ(w.focused(), 长方形单选框);
    w.press(VK_RIGHT);
    EXPECT_EQ(w.focused(), 六角形单选框);
    EXPECT_TRUE(checked(w, 六角形单选框));
    EXPECT_TRUE(visible(w, 六角体分组框));
    EXPECT_EQ(w.outer_size(), size(370, 308));
    w.press(VK_DOWN);  // wraps to the first
    EXPECT_EQ(w.focused(), 圆柱形单选框);
    EXPECT_TRUE(checked(w, 圆柱形单选框));
    EXPECT_FALSE(checked(w, 六角形单选框));
}

TEST(KeyboardTest, ControlKeysSwitchPagesLikeTabClicks) {
    StartedWindow w;
    w.focus(长方形长度编辑框);
    w.press(VK_TAB, true);
    EXPECT_EQ(w.window.current_page(), 1);
    EXPECT_EQ(w.outer_size(), size(370, 230));
    EXPECT_EQ(w.focused(), 直径编辑框);
    EXPECT_FALSE(visible(w, 长方形长度编辑框));
    w.press(VK_TAB, true, true);
    EXPECT_EQ(w.window.current_page(), 0);
    EXPECT_EQ(w.outer_size(), size(340, 335));
    EXPECT_EQ(w.focused(), 长方形单选框);  // the shape group's checked button
    w.press(VK_PRIOR, true);  // wraps to the last page
    EXPECT_EQ(w.window.current_page(), 3);
    EXPECT_EQ(w.outer_size(), size(560, 250));
    w.press(VK_NEXT, true);
    EXPECT_EQ(w.window.current_page(), 0);
}

TEST(KeyboardTest, ArrowsOnTheTabStripChangePagesAndKeepItsFocus) {
    StartedWindow w;
    SetFocus(w.get(选择夹));
    w.press(VK_RIGHT);
    EXPECT_EQ(w.window.current_page(), 1);
    EXPECT_EQ(w.outer_size(), size(370, 230));
    EXPECT_EQ(w.focused(), 选择夹);
}

TEST(KeyboardTest, ATabClickFocusesThePagesFirstControl) {
    StartedWindow w;
    w.click_tab(2);
    EXPECT_EQ(w.focused(), 直角边长a单选框);
    w.click_tab(1);
    EXPECT_EQ(w.focused(), 直径编辑框);
}

TEST(KeyboardTest, EnterInABoxClicksItsComputeButton) {
    StartedWindow w;
    ModalWatcher watcher(w.window.handle());
    w.type(长方形长度编辑框, "100");
    w.type(长方形宽度编辑框, "50");
    w.type(长方形料厚编辑框, "10.0000001");
    w.press(VK_RETURN);
    EXPECT_TRUE(watcher.seen().empty());
    EXPECT_EQ(w.text(长方形料厚编辑框), "10");  // read as a click reads it: normalised
    EXPECT_EQ(w.text(长方体重量标签), "材料重量= 0.445 (kg)");
    w.type(长方形比重组合框, "2.7");
    w.press(VK_RETURN);
    EXPECT_EQ(w.text(长方体重量标签), "材料重量= 0.135 (kg)");
}

TEST(KeyboardTest, EnterOnAComputeButtonClicksIt) {
    StartedWindow w;
    ModalWatcher watcher(w.window.handle());
    w.click_tab(1);
    w.focus(按钮2);
    w.press(VK_RETURN);
    ASSERT_EQ(watcher.seen().size(), 1u);
    EXPECT_EQ(watcher.seen()[0].text, "必要参数不能为空");
}

TEST(KeyboardTest, EscapeClosesTheWindowAndEndsTheProgram) {
    StartedWindow w;
    w.focus(长方形长度编辑框);
    w.press(VK_ESCAPE);
    EXPECT_FALSE(IsWindow(w.window.handle()));
    EXPECT_EQ(w.quit_status(), 0);
}

TEST(KeyboardTest, EscapeWithAMaterialListOpenClosesOnlyTheList) {
    StartedWindow w;
    w.focus(长方形比重组合框);
    SendMessageW(w.get(长方形比重组合框), CB_SHOWDROPDOWN, TRUE, 0);
    w.pump();
    ASSERT_TRUE(SendMessageW(w.get(长方形比重组合框), CB_GETDROPPEDSTATE, 0, 0));
    w.press(VK_ESCAPE);
    EXPECT_FALSE(SendMessageW(w.get(长方形比重组合框), CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_TRUE(IsWindow(w.window.handle()));
    EXPECT_FALSE(w.quit_status());
}

}  // namespace
}  // namespace machcalc::testing

int main(int argc, char** argv) {
    machcalc::arith::set_extended_precision_mode();
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
    InitCommonControlsEx(&controls);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
