/*
 * Checks the main window's start state, its geometry and page switching, the filtering of its
 * decimal entry boxes, its material boxes and result labels, and the modal windows it opens. Each
 * test starts its own StartedWindow and drives it with the fixture's clicks, typing and key
 * presses; table-driven tests get one row per case from a shared table through add_rows and read
 * the case back by that index. A ModalWatcher created before any step that can open a notice or
 * diagram window closes each one with Esc and records its title, text, size and modality, and its
 * while_open callback lets a test inspect or act on the window while it is still open. Sizes and
 * positions are compared as exact pixels.
 */
#include <QButtonGroup>
#include <QClipboard>
#include <QGroupBox>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "case_rows.h"
#include "modal_watcher.h"
#include "widget_test_main.h"

// The meta-object compiler reads only the test class; it cannot parse the control names.
#ifndef Q_MOC_RUN
#include "qt/jpeg_image.h"
#include "qt/main_window.h"
#include "qt/picture_box.h"
#include "qt/tab_control.h"
#include "qt/qt_text.h"
#include "rules/material_layout.h"
#include "support/widget_cases.h"
#include "window_fixture.h"

using namespace machcalc;
using namespace machcalc::testing;
using enum Control;

#endif

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Checks the start state: page 0 with only 长方体分组框 shown, the default radio buttons checked,
    // the arc controls hidden, empty material texts and a fixed size.
    void startsOnTheBlockAt340x335() {
        StartedWindow w;
        QCOMPARE(w.window.windowTitle(), QStringLiteral("计算器"));
        QCOMPARE(w.outer_size(), QSize(340, 335));
        QCOMPARE(w.window.tabs().current_page(), 0);
        QVERIFY(w.get(长方体分组框)->isVisible());
        QVERIFY(!w.get(圆柱体分组框)->isVisible());
        QVERIFY(!w.get(六角体分组框)->isVisible());
        QVERIFY(w.get<QRadioButton>(长方形单选框)->isChecked());
        QVERIFY(w.get<QRadioButton>(圆弧类型单选框无)->isChecked());
        QVERIFY(w.get<QRadioButton>(圆柱实心单选框)->isChecked());
        QVERIFY(w.get(圆弧标签)->isHidden());
        QVERIFY(w.get(长方形圆弧编辑框)->isHidden());
        // 184 and 220 are the exact positions and sizes expected with 圆弧类型单选框无 checked.
        QCOMPARE(w.get(长方体重量标签)->y(), 184);
        QCOMPARE(w.get(长方体分组框)->height(), 220);
        for (Control box : {圆柱比重组合框, 长方形比重组合框, 六角比重组合框})
            QCOMPARE(w.get<QComboBox>(box)->currentText(), QString());
        QVERIFY(!w.window.isMaximized());
        // Equal minimum and maximum sizes keep the user from resizing the window.
        QCOMPARE(w.window.minimumSize(), w.window.maximumSize());
    }

    void placesPageControlsFromTheTabControlsCorner() {
        StartedWindow w;
        QWidget* tabs = w.get(选择夹);
        // mapTo gives positions relative to 选择夹's corner; 长方形长度编辑框 must sit at 8 + 104, 64 + 28,
        // that is (112, 92).
        QCOMPARE(w.get(长方形单选框)->mapTo(tabs, QPoint(0, 0)), QPoint(128, 32));
        QCOMPARE(w.get(长方形长度编辑框)->mapTo(tabs, QPoint(0, 0)), QPoint(8 + 104, 64 + 28));
        QCOMPARE(w.get(选择夹)->geometry(), QRect(0, 0, 616, 544));
        // Controls carry their names as objectName, which ModalWatcher relies on to find 图片框1.
        QCOMPARE(w.get(按钮2)->objectName(), QStringLiteral("按钮2"));
    }

    void tabClicksResizeTheWindow_data() { add_rows(kPageSizeCases); }

    void tabClicksResizeTheWindow() {
        QFETCH(int, row);
        const PageSizeCase& c = kPageSizeCases[row];
        StartedWindow w;
        ModalWatcher watcher;
        // The radios clicked first decide the page's size; visiting page 3 before c.page makes the
        // tab click switch pages even when c.page is 0.
        for (Control id : c.radios) w.click(id);
        w.click_tab(3);
        w.click_tab(c.page);
        QCOMPARE(w.window.tabs().current_page(), c.page);
        QCOMPARE(w.outer_size(), QSize(c.width, c.height));
    }

    void clickOnTheCurrentTabAppliesTheRuleAgain() {
        StartedWindow w;
        // 圆弧类型单选框无 is already checked at start, yet clicking it changes the size to 370 by 342.
        w.click(圆弧类型单选框无);
        QCOMPARE(w.outer_size(), QSize(370, 342));
        w.click_tab(0);
        // Clicking tab 0 while it is current must apply page 0's size rule again, back to 340 by
        // 335.
        QCOMPARE(w.outer_size(), QSize(340, 335));
    }

    void pagesShowOnlyTheirOwnControls() {
        StartedWindow w;
        w.click_tab(2);
        QVERIFY(w.get(图片框1)->isVisible());
        QVERIFY(!w.get(长方体分组框)->isVisible());
        w.click_tab(0);
        QVERIFY(w.get(长方体分组框)->isVisible());
        QVERIFY(!w.get(长方形圆弧编辑框)->isVisible());  // hidden by the layout, stays hidden
    }

    void decimalEntryBoxFiltersTypingAndNormalisesOnFocusLoss_data() { add_rows(kDecimalTypingCases); }

    void decimalEntryBoxFiltersTypingAndNormalisesOnFocusLoss() {
        QFETCH(int, row);
        const DecimalTypingCase& c = kDecimalTypingCases[row];
        StartedWindow w;
        w.type(长方形长度编辑框, qt_text(c.typed));
        // Moving the focus to 长方形宽度编辑框 makes the length box lose focus and normalise its text.
        w.get(长方形宽度编辑框)->setFocus(Qt::TabFocusReason);
        QCOMPARE(w.text(长方形长度编辑框), qt_text(c.after_focus_loss));
    }

    void decimalEntryBoxChangesNothingForAKeyItDrops_data() { add_rows(kRejectedKeyCases); }

    void decimalEntryBoxChangesNothingForAKeyItDrops() {
        QFETCH(int, row);
        const RejectedKeyCase& c = kRejectedKeyCases[row];
        StartedWindow w;
        w.type(长方形长度编辑框, qt_text(c.text));
        auto* box = w.get<QLineEdit>(长方形长度编辑框);
        // setSelection takes a start and a length; equal start and end give length 0, a bare
        // cursor.
        box->setSelection(c.selection_start, c.selection_end - c.selection_start);
        QTest::keyClick(box, c.key);
        QCOMPARE(box->text(), qt_text(c.text));
        const bool selected = c.selection_end > c.selection_start;
        // Without a selection the cursor position is checked against both bounds; start 2, end 2
        // expects the cursor at 2.
        QCOMPARE(selected ? box->selectionStart() : box->cursorPosition(), c.selection_start);
        QCOMPARE(selected ? box->selectionEnd() : box->cursorPosition(), c.selection_end);
    }

    void decimalEntryBoxFiltersInputMethodText_data() { add_rows(kDecimalInputMethodCases); }

    void decimalEntryBoxFiltersInputMethodText() {
        QFETCH(int, row);
        const DecimalTypingCase& c = kDecimalInputMethodCases[row];
        StartedWindow w;
        // The same table shape as typing, but the text arrives as input method commits instead of
        // key presses.
        w.type_through_input_method(长方形长度编辑框, qt_text(c.typed));
        w.get(长方形宽度编辑框)->setFocus(Qt::TabFocusReason);
        QCOMPARE(w.text(长方形长度编辑框), qt_text(c.after_focus_loss));
    }

    // Pasting is not filtered; the focus loss keeps the number the text starts with, or
    // the text itself where its value is beyond a single (rewritten as "inf" it would
    // read as 0).
    void decimalEntryBoxKeepsPastedTextUntilFocusLoss_data() { add_rows(kDecimalPasteCases); }

    void decimalEntryBoxKeepsPastedTextUntilFocusLoss() {
        QFETCH(int, row);
        const DecimalTypingCase& c = kDecimalPasteCases[row];
        StartedWindow w;
        auto* box = w.get<QLineEdit>(长方形长度编辑框);
        box->setFocus();
        box->insert(qt_text(c.typed));  // what a paste does
        // Right after the insert the text is kept whole, unfiltered.
        QCOMPARE(box->text(), qt_text(c.typed));
        w.get(长方形宽度编辑框)->setFocus(Qt::TabFocusReason);
        QCOMPARE(box->text(), qt_text(c.after_focus_loss));
    }

    void plainEditBoxesAcceptAnyText() {
        StartedWindow w;
        w.click(圆柱形单选框);
        // The two clicks bring 圆柱空心直径编辑框 into use before typing.
        w.click(圆柱空心单选框);
        w.type(圆柱空心直径编辑框, QStringLiteral("abc 0"));
        w.get(圆柱直径编辑框)->setFocus(Qt::TabFocusReason);
        // The text stays as typed after the focus loss, with no normalising.
        QCOMPARE(w.text(圆柱空心直径编辑框), QStringLiteral("abc 0"));
    }

    void materialBoxTakesTypedTextLiterally() {
        StartedWindow w;
        auto* box = w.get<QComboBox>(长方形比重组合框);
        w.type(长方形比重组合框, QStringLiteral("4"));
        QCOMPARE(box->currentText(), QStringLiteral("4"));
        // Typed text selects no item, so the list selection is -1.
        QCOMPARE(w.window.toolkit().list_selection(长方形比重组合框), -1);
        QTest::keyClicks(box->lineEdit(), QStringLiteral("5"));
        ModalWatcher watcher;  // Enter computes, and the empty block gives a notice
        w.press(Qt::Key_Return);
        QCOMPARE(box->currentText(), QStringLiteral("45"));
        // Enter must not add the typed text as an item: the count stays 5 and the selection stays
        // -1.
        QCOMPARE(box->count(), 5);
        QCOMPARE(w.window.toolkit().list_selection(长方形比重组合框), -1);
        w.get(长方形长度编辑框)->setFocus(Qt::TabFocusReason);
        // Leaving the box must not pick an item or change the typed text either.
        QCOMPARE(w.window.toolkit().list_selection(长方形比重组合框), -1);
        QCOMPARE(box->currentText(), QStringLiteral("45"));
    }

    void materialBoxSelectionFollowsPicks() {
        StartedWindow w;
        // The selection is 0 at start although the shown text is empty.
        QCOMPARE(w.window.toolkit().list_selection(六角比重组合框), 0);
        w.click(六角形单选框);
        w.pick(六角比重组合框, 3);
        QCOMPARE(w.get<QComboBox>(六角比重组合框)->currentText(), QStringLiteral("黄铜"));
        QCOMPARE(w.window.toolkit().list_selection(六角比重组合框), 3);
    }

    void userStepsEndInTheirLineOrNotice_data() { add_rows(kEndToEndCases); }

    void userStepsEndInTheirLineOrNotice() {
        QFETCH(int, row);
        const EndToEndCase& c = kEndToEndCases[row];
        StartedWindow w;
        ModalWatcher watcher;
        w.run(c.steps);
        QCOMPARE(w.text(c.label), qt_text(c.line));
        QStringList notices;
        for (const auto& seen : watcher.seen()) notices << seen.text;
        // The notices must be none or exactly the one expected; a second notice fails the compare.
        QCOMPARE(notices, c.notice.empty() ? QStringList{} : QStringList{qt_text(c.notice)});
    }

    // Selected with the mouse and copied, a result looks as before: no frame, the
    // window's background.
    void aResultIsSelectedWithTheMouseAndCopied_data() { add_rows(kEndToEndCases); }

    void aResultIsSelectedWithTheMouseAndCopied() {
        QFETCH(int, row);
        const EndToEndCase& c = kEndToEndCases[row];
        StartedWindow w;
        {
            // The watcher is scoped to the steps, so it is destroyed and its polling stops before
            // the selecting and copying.
            ModalWatcher watcher;
            w.run(c.steps);
        }
        auto* label = w.get<QLabel>(c.label);
        // Clearing the clipboard first means the compare proves this copy wrote the text; the same
        // holds before the context menu copy.
        QGuiApplication::clipboard()->clear();
        w.select_with_mouse(c.label);
        QCOMPARE(label->selectedText(), qt_text(c.line));
        w.press(Key::CtrlC);
        QCOMPARE(QGuiApplication::clipboard()->text(), qt_text(c.line));
        QGuiApplication::clipboard()->clear();
        w.copy_with_context_menu(c.label);
        QCOMPARE(QGuiApplication::clipboard()->text(), qt_text(c.line));
        // No frame and no filled background show the label looks as it did before selection.
        QCOMPARE(label->frameShape(), QFrame::NoFrame);
        QVERIFY(!label->autoFillBackground());
    }

    void arcTypeButtonsOpenTheirDiagramWindows() {
        StartedWindow w;
        ModalWatcher watcher([&](QWidget*) {
            // Called while each diagram window is open; the unchecked 六角形单选框 checked later shows
            // the click was blocked.
            w.click_on_screen(六角形单选框);  // the main window takes no input meanwhile
        });
        // 2R clicked twice opens its diagram twice, 无 opens none and 4R one, so three windows are
        // seen.
        w.click(圆弧类型单选框2R);
        w.click(圆弧类型单选框2R);
        w.click(圆弧类型单选框无);
        w.click(圆弧类型单选框4R);
        QCOMPARE(watcher.seen().size(), std::size_t{3});
        const QString titles[] = {QStringLiteral("圆弧类型2R示意图"), QStringLiteral("圆弧类型2R示意图"),
                                  QStringLiteral("圆弧类型4R示意图")};
        for (std::size_t i = 0; i < 3; ++i) {
            const auto& seen = watcher.seen()[i];
            QCOMPARE(seen.title, titles[i]);
            QCOMPARE(seen.outer_size, QSize(445, 183));
            QCOMPARE(seen.picture, QRect(0, 0, 440, 144));
            QVERIFY(seen.application_modal);
        }
        QVERIFY(!w.get<QRadioButton>(六角形单选框)->isChecked());
        QVERIFY(w.get<QRadioButton>(圆弧类型单选框4R)->isChecked());
        // With 4R checked the page grows to 370 by 380 and shows 长方形圆弧编辑框.
        QCOMPARE(w.outer_size(), QSize(370, 380));
        QVERIFY(w.get(长方形圆弧编辑框)->isVisible());
        w.click_on_screen(六角形单选框);  // and takes it again once they are closed
        QVERIFY(w.get<QRadioButton>(六角形单选框)->isChecked());
        w.click_tab(0);
        // With 六角形单选框 now checked, page 0's rule applied again gives 370 by 308.
        QCOMPARE(w.outer_size(), QSize(370, 308));
    }

    // The 2R slot's thin arcs hold together only when the picture is scaled smoothly:
    // the box shows what a smooth scaling gives rather than what sampling gives.
    void pictureBoxScalesItsPictureSmoothly() {
        PictureBox box(Picture::Arc2R, nullptr);
        box.resize(k2RDiagram.picture_width, k2RDiagram.picture_height);
        // The grab is inset 2 pixels on each side so the box's border is not compared.
        const QImage shown = box.grab().toImage().copy(box.rect().adjusted(2, 2, -2, -2));
        const QImage picture = load_picture(QStringLiteral(":/assets/arc2r.jpg"));
        // Sums the absolute grey-level differences between the shown picture and the source scaled
        // to the same size with the given mode.
        const auto distance = [&](Qt::TransformationMode mode) {
            const QImage scaled = picture.scaled(shown.size(), Qt::IgnoreAspectRatio, mode);
            qint64 sum = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x) sum += qAbs(qGray(shown.pixel(x, y)) - qGray(scaled.pixel(x, y)));
            return sum;
        };
        const qint64 from_smooth = distance(Qt::SmoothTransformation);
        const qint64 from_sampled = distance(Qt::FastTransformation);
        // The smooth sum must be under half the sampled one; 1000 against 3000 passes, since 1000
        // is below 1500.
        QVERIFY2(from_smooth < from_sampled / 2,
                 qPrintable(QStringLiteral("%1 from smooth, %2 from sampled").arg(from_smooth).arg(from_sampled)));
    }

    void aboutPageHoldsItsEditableText() {
        StartedWindow w;
        auto* about = w.get<QPlainTextEdit>(编辑框3);
        QVERIFY(about->toPlainText().contains(QStringLiteral("材料比重可任意输入参数。")));
        // The about text stays editable, with its vertical scroll bar always off.
        QVERIFY(!about->isReadOnly());
        QCOMPARE(about->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }

    void windowGetsItsIconOnceShown() {
        StartedWindow w;
        // The icon appears only after showing, so QTRY_COMPARE waits for it; it must offer exactly
        // one size, 32 by 32.
        QTRY_COMPARE(w.window.windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
    }

    void noticeBelongsToTheMainWindowWithItsCaptionIconAndChineseButton() {
        StartedWindow w;
        QString button;
        QWidget* parent = nullptr;
        // The notice is alive only inside the callback, so its parent and the Ok button's text are
        // read there.
        ModalWatcher watcher([&](QWidget* notice) {
            parent = notice->parentWidget();
            button = qobject_cast<QMessageBox*>(notice)->button(QMessageBox::Ok)->text();
        });
        // The compute button on the empty block raises the notice.
        w.click(长方体计算按钮);
        QCOMPARE(watcher.seen().size(), std::size_t{1});
        const SeenModal& notice = watcher.seen().front();
        QCOMPARE(notice.title, QStringLiteral("信息提示"));
        QCOMPARE(notice.icon, QMessageBox::Warning);
        QCOMPARE(notice.buttons, 1);
        QCOMPARE(parent, &w.window);
        QCOMPARE(button, QStringLiteral("确定"));
    }

    void diagramWindowBelongsToTheMainWindowYetSitsMidScreen() {
        StartedWindow w;
        QWidget* parent = nullptr;
        QPoint centre;
        ModalWatcher watcher([&](QWidget* diagram) {
            parent = diagram->parentWidget();
            // The frame centre is read while the diagram window is still open.
            centre = diagram->frameGeometry().center();
        });
        w.click(圆弧类型单选框4R);
        QCOMPARE(parent, &w.window);
        const QPoint screen_centre = w.window.screen()->availableGeometry().center();
        // The centres may differ by at most 2 in Manhattan distance; (400, 300) and (401, 301)
        // differ by 2 and pass.
        QVERIFY((centre - screen_centre).manhattanLength() <= 2);
    }
};

// The .moc include below must follow this line, as the Q_OBJECT class is declared in this .cpp.
MACHCALC_WIDGET_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
