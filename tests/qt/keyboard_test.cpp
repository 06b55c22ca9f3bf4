/*
 * Drives a started main window with key presses and checks where the focus lands, which page
 * shows, what boxes and result lines hold, and which notices open. Most tests are table-driven:
 * each _data slot adds one row per case from a shared case table through add_rows, and the
 * matching test slot fetches the row index and reads that case back from the same array. Each test
 * builds its own StartedWindow, and a ModalWatcher is created before steps that can open a notice
 * or diagram window, so those windows are closed with Esc and recorded. Focus is compared through
 * name_of, so a failing QCOMPARE prints control names.
 */
#include <QAbstractItemView>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>

#include "case_rows.h"
#include "modal_watcher.h"
#include "widget_test_main.h"

// The meta-object compiler reads only the test class; it cannot parse the control names.
#ifndef Q_MOC_RUN
#include "qt/main_window.h"
#include "qt/tab_control.h"
#include "qt/qt_text.h"
#include "support/keyboard_cases.h"
#include "window_fixture.h"

using namespace machcalc;
using namespace machcalc::testing;
using enum Control;

namespace {

// Turns a control, or no control, into a printable name from its spec; an empty optional yields
// "(none)".
QString name_of(std::optional<Control> id) {
    if (!id) return QStringLiteral("(none)");
    const std::string_view name = spec_of(*id).name;
    // The string_view need not end in a terminator, so its length is passed explicitly.
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace
#endif

// Qt Test runs each private slot as a test; a slot ending in _data runs first and supplies the
// rows for the slot of the same name without the suffix.
class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void escapeClosesAContextMenuBeforeTheWindow() {
        StartedWindow w;
        auto* box = w.get<QLineEdit>(长方形长度编辑框);
        box->setFocus(Qt::TabFocusReason);
        // A keyboard-reason context menu event opens the box's own menu at a point inside the box,
        // as the menu key would.
        QContextMenuEvent menu_key(QContextMenuEvent::Keyboard, QPoint(4, 4), box->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(box, &menu_key);
        // QTRY_VERIFY keeps processing events until the popup is active or the timeout passes.
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        w.press(Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY(w.window.isVisible());
    }

    void escapeClosesTheWindowOrAnOpenList_data() { add_rows(kEscapeCases); }

    // With the list opened, Esc must close only the list and the window stays visible; with no
    // list open, Esc closes the window, so visibility must equal list_open.
    void escapeClosesTheWindowOrAnOpenList() {
        QFETCH(int, row);
        const EscapeCase& c = kEscapeCases[row];
        StartedWindow w;
        w.click_tab(c.page);
        w.get(c.focused)->setFocus(Qt::TabFocusReason);
        QAbstractItemView* list = nullptr;
        if (c.list_open) {
            // Alt+Down opens the focused combo box's list, so rows with list_open name a combo box
            // as the focused control.
            w.press(Qt::Key_Down, Qt::AltModifier);
            list = w.get<QComboBox>(c.focused)->view();
            QTRY_VERIFY(list->isVisible());
        }
        w.press(Qt::Key_Escape);
        QCOMPARE(w.window.isVisible(), c.list_open);
        // list is set only when a list was opened, so only those rows check that it closed.
        if (list) QTRY_VERIFY(!list->isVisible());
    }

    // "9" typed after a click on another tab once went into the hidden box.
    void typingAfterATabClickGoesToTheNewPage() {
        StartedWindow w;
        w.type(长方形宽度编辑框, QStringLiteral("50"));
        // The focus is still in the page 0 box when the tab is clicked; the 9 must reach 直径编辑框 on
        // page 1 and leave "50" untouched.
        w.click_tab(1);
        w.press(Qt::Key_9);
        QCOMPARE(w.text(长方形宽度编辑框), QStringLiteral("50"));
        QCOMPARE(w.text(直径编辑框), QStringLiteral("9"));
    }

    void firstControlHasTheFocus_data() { add_rows(kFirstFocusCases); }

    void firstControlHasTheFocus() {
        QFETCH(int, row);
        const FirstFocusCase& c = kFirstFocusCases[row];
        // Only desktop-layout rows apply to this window; QSKIP marks the others as skipped instead
        // of failed.
        if (c.layout != Layout::Desktop) QSKIP("the touch layout is the web page's");
        StartedWindow w;
        w.run(c.steps);
        QCOMPARE(name_of(w.focused()), name_of(c.focused));
    }

    void typingAfterAKeyReplacesTheBoxsText_data() { add_rows(kTypeAfterKeyCases); }

    void typingAfterAKeyReplacesTheBoxsText() {
        QFETCH(int, row);
        const TypeAfterKeyCase& c = kTypeAfterKeyCases[row];
        StartedWindow w;
        ModalWatcher watcher;
        w.run(c.steps);
        // 选择夹 names the tab control, whose focusable part is its tab bar, so the strip is focused
        // rather than the control widget.
        QWidget* from = c.from == 选择夹 ? w.window.tabs().tab_bar() : w.get(c.from);
        // MouseFocusReason, unlike TabFocusReason, does not select a line edit's text on focus, so
        // the focus starts without a selection.
        from->setFocus(Qt::MouseFocusReason);
        const QString before = w.text(c.box);
        // The box must already hold text, or replaced and kept text could not be told apart.
        QVERIFY(!before.isEmpty());
        w.press(c.key);
        QCOMPARE(name_of(w.focused()), name_of(c.box));
        w.type_into_focus(qt_text(c.typed));
        // When the text is not replaced, the typed text lands before the old text; typed "7" into
        // "50" gives "750".
        QCOMPARE(w.text(c.box), c.replaces ? qt_text(c.typed) : qt_text(c.typed) + before);
    }

    void typingAfterANoticeGoesOnWhereItStopped_data() { add_rows(kTypeAfterNoticeCases); }

    void typingAfterANoticeGoesOnWhereItStopped() {
        QFETCH(int, row);
        const TypeAfterNoticeCase& c = kTypeAfterNoticeCases[row];
        StartedWindow w;
        ModalWatcher watcher;
        w.run(c.steps);
        // Enter computes, and in these rows it must raise exactly one notice, which the watcher
        // closes with Esc.
        w.press(Key::Enter);
        QCOMPARE(watcher.seen().size(), std::size_t{1});
        QCOMPARE(watcher.seen().front().text, qt_text(c.notice));
        // The main window is activated again and awaited, so that the focus read next is the main
        // window's.
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QCOMPARE(name_of(w.focused()), name_of(c.box));
        w.type_into_focus(qt_text(c.typed));
        QCOMPARE(w.text(c.box), qt_text(c.box_after));
    }

    void resultsAreNoTabStops_data() { add_rows(kResultTabCases); }

    void resultsAreNoTabStops() {
        QFETCH(int, row);
        const ResultTabCase& c = kResultTabCases[row];
        StartedWindow w;
        w.run(c.steps);
        // The result label takes the focus when selected with the mouse; the case's key must then
        // carry the focus to the case's control.
        w.select_with_mouse(c.result);
        QCOMPARE(name_of(w.focused()), name_of(c.result));
        w.press(c.key);
        QCOMPARE(name_of(w.focused()), name_of(c.focused));
    }

    void pageKeysTurnThePages_data() { add_rows(kPageKeyCases); }

    void pageKeysTurnThePages() {
        QFETCH(int, row);
        const PageKeyCase& c = kPageKeyCases[row];
        StartedWindow w;
        // The focus starts on the strip or on a page 0 box; after each press it must be on the
        // strip or on the new page's first control.
        if (c.on_the_strip)
            w.window.tabs().tab_bar()->setFocus(Qt::TabFocusReason);
        else
            w.get(长方形长度编辑框)->setFocus(Qt::TabFocusReason);
        for (int page : c.pages) {
            w.press(c.key);
            // kPagesAtStart gives, per page index, the outer size and the first control of that
            // page in the start state; c.pages lists the page expected after each press.
            const PageShown& shown = kPagesAtStart[page];
            QCOMPARE(w.window.tabs().current_page(), page);
            QCOMPARE(w.outer_size(), QSize(shown.width, shown.height));
            QCOMPARE(name_of(w.focused()), name_of(c.on_the_strip ? 选择夹 : shown.first_control));
        }
    }

    void keysOnTheTabStrip_data() { add_rows(kStripKeyCases); }

    void keysOnTheTabStrip() {
        QFETCH(int, row);
        const StripKeyCase& c = kStripKeyCases[row];
        StartedWindow w;
        w.click_tab(c.page);
        w.window.tabs().tab_bar()->setFocus(Qt::TabFocusReason);
        w.press(c.key);
        // desktop_page is the page the key must lead to from c.page on the desktop layout, and
        // that page must also be visible.
        QCOMPARE(w.window.tabs().current_page(), c.desktop_page);
        QCOMPARE(name_of(w.focused()), name_of(选择夹));
        QVERIFY(w.window.tabs().page(c.desktop_page)->isVisible());
    }

    void keysThatMeanNothing_data() { add_rows(kInertKeyCases); }

    void keysThatMeanNothing() {
        QFETCH(int, row);
        const InertKeyCase& c = kInertKeyCases[row];
        StartedWindow w;
        ModalWatcher watcher;
        // The block steps leave a result line and the focus in 长方形料厚编辑框; a key that means nothing
        // must change neither, open no notice and keep page 0.
        w.run(enter_steps::kBlock);
        const QString line = w.text(长方体重量标签);
        w.press(c.key);
        QCOMPARE(w.window.tabs().current_page(), 0);
        QCOMPARE(name_of(w.focused()), name_of(长方形料厚编辑框));
        QVERIFY(watcher.seen().empty());
        QCOMPARE(w.text(长方体重量标签), line);
    }

    // A material box would otherwise take Ctrl+PgDn as the next material.
    void pageKeysInAMaterialBoxLeaveTheMaterial() {
        StartedWindow w;
        w.get(长方形比重组合框)->setFocus(Qt::TabFocusReason);
        w.press(Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(w.window.tabs().current_page(), 1);
        // Selection 0 with an empty text is the box's start state, so the key must not have picked
        // another material.
        QCOMPARE(w.window.toolkit().list_selection(长方形比重组合框), 0);
        QCOMPARE(w.get<QComboBox>(长方形比重组合框)->currentText(), QString());
    }

    // The wheel over the strip does not turn the pages, as on Windows, so no page is
    // ever shown at another page's size.
    void wheelOverTheTabStripKeepsThePage() {
        StartedWindow w;
        QTabBar* strip = w.window.tabs().tab_bar();
        // Two downward notches of -120, one standard wheel step each, are sent at the first tab's
        // centre; the page must stay 0 at its size of 340 by 335.
        for (int notch = 0; notch < 2; ++notch) {
            const QPointF at = strip->tabRect(0).center();
            QWheelEvent wheel(at, strip->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(strip, &wheel);
        }
        QCOMPARE(w.window.tabs().current_page(), 0);
        QCOMPARE(w.outer_size(), QSize(340, 335));
    }

    void tabFollowsTheReadingOrder_data() { add_rows(kTabOrderCases); }

    void tabFollowsTheReadingOrder() {
        QFETCH(int, row);
        const TabOrderCase& c = kTabOrderCases[row];
        StartedWindow w;
        ModalWatcher watcher;
        w.run(c.steps);
        // Tab walks c.order, then the tab strip, then wraps to the first control; Shift+Tab must
        // walk the same ring backwards, so the order is checked in both directions.
        for (Control id : c.order) {
            QCOMPARE(name_of(w.focused()), name_of(id));
            w.press(Key::Tab);
        }
        QCOMPARE(name_of(w.focused()), name_of(选择夹));
        w.press(Key::Tab);
        QCOMPARE(name_of(w.focused()), name_of(c.order.front()));
        w.press(Key::ShiftTab);
        QCOMPARE(name_of(w.focused()), name_of(选择夹));
        // Walking back from the strip, each Shift+Tab must reach the previous control in c.order,
        // ending at its first.
        for (auto id = c.order.rbegin(); id != c.order.rend(); ++id) {
            w.press(Key::ShiftTab);
            QCOMPARE(name_of(w.focused()), name_of(*id));
        }
    }

    void arrowKeysMoveWithinARadioGroup_data() { add_rows(kRadioArrowCases); }

    void arrowKeysMoveWithinARadioGroup() {
        QFETCH(int, row);
        const RadioArrowCase& c = kRadioArrowCases[row];
        StartedWindow w;
        w.run(c.steps);
        w.get(c.start)->setFocus(Qt::TabFocusReason);
        // c.qt.focus holds, for each key, the button that must then have the focus and also be
        // checked, as arrows in a radio group move the check with the focus.
        for (std::size_t i = 0; i < c.keys.size(); ++i) {
            w.press(c.keys[i]);
            QCOMPARE(name_of(w.focused()), name_of(c.qt.focus[i]));
            QVERIFY(w.get<QAbstractButton>(c.qt.focus[i])->isChecked());
        }
        // The final outer size shows the layout left by the last checked button.
        QCOMPARE(w.outer_size(), QSize(c.qt.width, c.qt.height));
    }

    // The focused box's layout is switched away: the focus comes back into view.
    void focusNeverStaysOnAHiddenControl() {
        StartedWindow w;
        ModalWatcher watcher;
        // 圆弧类型单选框4R shows 长方形圆弧编辑框 and opens a diagram window, which the watcher closes.
        w.click(圆弧类型单选框4R);
        w.window.activateWindow();  // back from the diagram window
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        auto* radius = w.get(长方形圆弧编辑框);
        radius->setFocus(Qt::TabFocusReason);
        w.get<QAbstractButton>(圆弧类型单选框无)->click();  // a click that leaves the focus where it was
        QVERIFY(radius->isHidden());
        // Which visible widget takes the focus is not fixed; only that some visible widget has it.
        QVERIFY(QApplication::focusWidget() && QApplication::focusWidget()->isVisible());
    }

    void enterComputes_data() { add_rows(kEnterCases); }

    void enterComputes() {
        QFETCH(int, row);
        const EnterCase& c = kEnterCases[row];
        StartedWindow w;
        ModalWatcher watcher;
        w.run(c.steps);
        w.get(c.enter_in)->setFocus(Qt::TabFocusReason);
        w.press(c.key);
        QCOMPARE(w.text(c.label), qt_text(c.line));
        QStringList notices;
        for (const auto& seen : watcher.seen()) notices << seen.text;
        QCOMPARE(notices, c.notice.empty() ? QStringList{} : QStringList{qt_text(c.notice)});
        // An empty box_after means the box's text is not checked.
        if (!c.box_after.empty()) QCOMPARE(w.text(c.enter_in), qt_text(c.box_after));
        // Only without a notice must the focus stay in the box where the key was pressed.
        if (c.notice.empty()) QCOMPARE(name_of(w.focused()), name_of(c.enter_in));
    }

    void materialBoxKeysPickAnItem_data() { add_rows(kMaterialKeyCases); }

    void materialBoxKeysPickAnItem() {
        QFETCH(int, row);
        const MaterialKeyCase& c = kMaterialKeyCases[row];
        StartedWindow w;
        ModalWatcher watcher;
        w.run(enter_steps::kBlock);
        w.get(长方形比重组合框)->setFocus(Qt::TabFocusReason);
        // The keys must leave box_after in the box; the click then computes with the picked
        // material, giving c.line and no notice.
        for (const Key key : c.keys) w.press(key);
        QCOMPARE(w.text(长方形比重组合框), qt_text(c.box_after));
        w.click(长方体计算按钮);
        QCOMPARE(w.text(长方体重量标签), qt_text(c.line));
        QVERIFY(watcher.seen().empty());
    }

    void enterInTheAboutBoxStartsANewLine() {
        StartedWindow w;
        // Page 3 puts the focus in 编辑框3, as the next compare checks.
        w.click_tab(3);
        auto* about = w.get(编辑框3);
        QCOMPARE(QApplication::focusWidget(), about);
        const int lines = w.window.toolkit().text(编辑框3).size();
        w.press(Qt::Key_Return);
        // Return here must add one line rather than compute, so the count read through the toolkit
        // grows by exactly one.
        QCOMPARE(static_cast<int>(w.window.toolkit().text(编辑框3).size()), lines + 1);
    }

    // Under a window manager the narrowest page leaves 338 pixels inside the frame.
    void everyTabCaptionShowsWholeAtTheNarrowestPage() {
        StartedWindow w;
        QTabBar* strip = w.window.tabs().tab_bar();
        // The font's pixel size is checked first, as every bound below depends on it.
        QCOMPARE(strip->font().pixelSize(), 16);
        for (int i = 0; i < strip->count(); ++i) {
            // strip->pos() is the strip's offset in its parent, so each tab rectangle is compared
            // in the tab control's coordinates.
            const QRect tab = strip->tabRect(i).translated(strip->pos());
            QVERIFY2(tab.right() < 338, qPrintable(strip->tabText(i)));
            // Each tab must be at least its caption's width plus 8 pixels wide and at most 24
            // high.
            QVERIFY(tab.width() >= strip->fontMetrics().horizontalAdvance(strip->tabText(i)) + 8);
            QVERIFY(tab.height() <= 24);
        }
    }
};

// The .moc include below must follow this line, as the Q_OBJECT class is declared in this .cpp.
MACHCALC_WIDGET_TEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
