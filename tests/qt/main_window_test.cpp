#include <QButtonGroup>
#include <QGroupBox>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "modal_watcher.h"
#include "widget_test_main.h"

// The meta-object compiler reads only the test class; it cannot parse the control names.
#ifndef Q_MOC_RUN
#include "qt/main_window.h"
#include "qt/tab_control.h"
#include "window_fixture.h"

using namespace machcalc;
using machcalc::testing::ModalWatcher;
using machcalc::testing::StartedWindow;
using enum Control;
#endif

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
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
        QCOMPARE(w.get(长方体重量标签)->y(), 184);
        QCOMPARE(w.get(长方体分组框)->height(), 220);
        for (Control box : {圆柱比重组合框, 长方形比重组合框, 六角比重组合框})
            QCOMPARE(w.get<QComboBox>(box)->currentText(), QString());
        QVERIFY(!w.window.isMaximized());
        QCOMPARE(w.window.minimumSize(), w.window.maximumSize());
    }

    void placesPageControlsFromTheTabControlsCorner() {
        StartedWindow w;
        QWidget* tabs = w.get(选择夹);
        QCOMPARE(w.get(长方形单选框)->mapTo(tabs, QPoint(0, 0)), QPoint(128, 32));
        QCOMPARE(w.get(长方形长度编辑框)->mapTo(tabs, QPoint(0, 0)), QPoint(8 + 104, 64 + 28));
        QCOMPARE(w.get(选择夹)->geometry(), QRect(0, 0, 616, 544));
        QCOMPARE(w.get(按钮2)->objectName(), QStringLiteral("按钮2"));
    }

    void tabClicksResizeTheWindow_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QList<int>>("radios");  // Control values clicked first, on page 0
        QTest::addColumn<QSize>("size");
        const auto ids = [](std::initializer_list<Control> list) {
            QList<int> out;
            for (Control c : list) out << static_cast<int>(c);
            return out;
        };
        QTest::newRow("ramp page") << 1 << QList<int>{} << QSize(370, 230);
        QTest::newRow("triangle page") << 2 << QList<int>{} << QSize(615, 580);
        QTest::newRow("about page") << 3 << QList<int>{} << QSize(560, 250);
        QTest::newRow("block none again") << 0 << ids({圆弧类型单选框无}) << QSize(340, 335);
        QTest::newRow("block 2R") << 0 << ids({圆弧类型单选框2R}) << QSize(340, 335);
        QTest::newRow("block 4R") << 0 << ids({圆弧类型单选框4R}) << QSize(360, 370);
        QTest::newRow("cylinder solid") << 0 << ids({圆柱形单选框}) << QSize(370, 325);
        QTest::newRow("cylinder hollow") << 0 << ids({圆柱形单选框, 圆柱空心单选框}) << QSize(370, 350);
        QTest::newRow("hexagon") << 0 << ids({六角形单选框}) << QSize(370, 308);
    }

    void tabClicksResizeTheWindow() {
        QFETCH(int, page);
        QFETCH(QList<int>, radios);
        QFETCH(QSize, size);
        StartedWindow w;
        ModalWatcher watcher;
        for (int id : radios) w.click(static_cast<Control>(id));
        w.click_tab(3);
        w.click_tab(page);
        QCOMPARE(w.window.tabs().current_page(), page);
        QCOMPARE(w.outer_size(), size);
    }

    void clickOnTheCurrentTabAppliesTheRuleAgain() {
        StartedWindow w;
        w.click(圆弧类型单选框无);
        QCOMPARE(w.outer_size(), QSize(370, 342));
        w.click_tab(0);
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

    void decimalEntryBoxFiltersTypingAndNormalisesOnFocusLoss_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::newRow("letters dropped") << "1a2b.5c" << "12.5";
        QTest::newRow("six significant digits") << "123.45678" << "123.457";
        QTest::newRow("zero empties") << "0" << "";
        QTest::newRow("lone minus empties") << "-" << "";
        QTest::newRow("spaces dropped") << "1 0" << "10";
        QTest::newRow("exponent letter dropped") << "1e3" << "13";
        QTest::newRow("trailing point") << "7." << "7";
    }

    void decimalEntryBoxFiltersTypingAndNormalisesOnFocusLoss() {
        QFETCH(QString, typed);
        QFETCH(QString, after);
        StartedWindow w;
        w.type(长方形长度编辑框, typed);
        w.get(长方形宽度编辑框)->setFocus(Qt::TabFocusReason);
        QCOMPARE(w.text(长方形长度编辑框), after);
    }

    void decimalEntryBoxFiltersInputMethodText() {
        StartedWindow w;
        w.type_through_input_method(长方形长度编辑框, QStringLiteral("1２a3"));
        QCOMPARE(w.text(长方形长度编辑框), QStringLiteral("13"));
    }

    void decimalEntryBoxKeepsPastedTextUntilFocusLoss() {
        StartedWindow w;
        auto* box = w.get<QLineEdit>(长方形长度编辑框);
        box->setFocus();
        box->insert(QStringLiteral("25mm"));  // what a paste does
        QCOMPARE(box->text(), QStringLiteral("25mm"));
        w.get(长方形宽度编辑框)->setFocus(Qt::TabFocusReason);
        QCOMPARE(box->text(), QStringLiteral("25"));
    }

    // Rewritten as "inf", the box would read as 0; kept, it still reads as what was typed.
    void decimalEntryBoxKeepsAValueBeyondASingle() {
        StartedWindow w;
        auto* box = w.get<QLineEdit>(长方形长度编辑框);
        box->setFocus();
        box->insert(QStringLiteral("1e39"));
        w.get(长方形宽度编辑框)->setFocus(Qt::TabFocusReason);
        QCOMPARE(box->text(), QStringLiteral("1e39"));
    }

    void plainEditBoxesAcceptAnyText() {
        StartedWindow w;
        w.click(圆柱形单选框);
        w.click(圆柱空心单选框);
        w.type(圆柱空心直径编辑框, QStringLiteral("abc 0"));
        w.get(圆柱直径编辑框)->setFocus(Qt::TabFocusReason);
        QCOMPARE(w.text(圆柱空心直径编辑框), QStringLiteral("abc 0"));
    }

    void materialBoxTakesTypedTextLiterally() {
        StartedWindow w;
        auto* box = w.get<QComboBox>(长方形比重组合框);
        w.type(长方形比重组合框, QStringLiteral("4"));
        QCOMPARE(box->currentText(), QStringLiteral("4"));
        QCOMPARE(w.window.toolkit().list_selection(长方形比重组合框), -1);
        QTest::keyClicks(box->lineEdit(), QStringLiteral("5"));
        ModalWatcher watcher;  // Enter computes, and the empty block gives a notice
        w.press(Qt::Key_Return);
        QCOMPARE(box->currentText(), QStringLiteral("45"));
        QCOMPARE(box->count(), 5);
        QCOMPARE(w.window.toolkit().list_selection(长方形比重组合框), -1);
        w.get(长方形长度编辑框)->setFocus(Qt::TabFocusReason);
        QCOMPARE(w.window.toolkit().list_selection(长方形比重组合框), -1);
        QCOMPARE(box->currentText(), QStringLiteral("45"));
    }

    void materialBoxSelectionFollowsPicks() {
        StartedWindow w;
        QCOMPARE(w.window.toolkit().list_selection(六角比重组合框), 0);
        w.click(六角形单选框);
        w.pick(六角比重组合框, 3);
        QCOMPARE(w.get<QComboBox>(六角比重组合框)->currentText(), QStringLiteral("黄铜"));
        QCOMPARE(w.window.toolkit().list_selection(六角比重组合框), 3);
    }

    void cylinderComputesEndToEnd() {
        StartedWindow w;
        w.click(圆柱形单选框);
        w.type(圆柱直径编辑框, QStringLiteral("1x00"));
        w.type(圆柱长度编辑框, QStringLiteral("1000"));
        w.click(圆柱空心单选框);
        w.type(圆柱空心直径编辑框, QStringLiteral("50"));
        w.pick(圆柱比重组合框, 1);
        ModalWatcher watcher;
        w.click(圆柱体计算按钮);
        QVERIFY(watcher.seen().empty());
        QCOMPARE(w.text(圆柱体重量标签), QStringLiteral("材料重量= 46.358 (kg)"));
    }

    void blockComputesEndToEnd() {
        StartedWindow w;
        w.type(长方形长度编辑框, QStringLiteral("100"));
        w.type(长方形宽度编辑框, QStringLiteral("50"));
        w.type(长方形料厚编辑框, QStringLiteral("10"));
        w.pick(长方形比重组合框, 2);
        w.click(长方体计算按钮);
        QCOMPARE(w.text(长方体重量标签), QStringLiteral("材料重量= 0.135 (kg)"));
    }

    void rampAngleComputesEndToEnd() {
        StartedWindow w;
        w.click_tab(1);
        w.type_through_input_method(直径编辑框, QStringLiteral("２ ０"));
        w.type(刀具直径编辑框, QStringLiteral("10"));
        w.type(下刀深度编辑框, QStringLiteral("1"));
        w.click(按钮2);
        QCOMPARE(w.text(倾斜角度标签), QStringLiteral("倾斜角度 = 1.8232 °"));
    }

    void triangleSolvesEndToEnd() {
        StartedWindow w;
        w.click_tab(2);
        w.type(直角边长a编辑框, QStringLiteral("3"));
        w.type(直角边长b编辑框, QStringLiteral("4"));
        {
            ModalWatcher watcher;
            w.click(三角函数计算按钮);
            QCOMPARE(watcher.seen().size(), std::size_t{1});
            QCOMPARE(watcher.seen().front().text, QStringLiteral("请选择你要求的数"));
        }
        w.click(直角边长c单选框);
        w.click(三角函数计算按钮);
        QCOMPARE(w.text(三角函数计算标签), QStringLiteral("直角边长c= 5 (mm)"));
        w.click(角度a单选框);
        w.click(三角函数计算按钮);
        QCOMPARE(w.text(三角函数计算标签), QStringLiteral("角度α= 36.87 °"));
    }

    void zeroTypedThenComputeGivesTheBlankNotice() {
        StartedWindow w;
        w.click(圆柱形单选框);
        w.type(圆柱直径编辑框, QStringLiteral("0"));
        w.type(圆柱长度编辑框, QStringLiteral("1000"));
        ModalWatcher watcher;
        w.click(圆柱体计算按钮);
        QTRY_COMPARE(watcher.seen().size(), std::size_t{1});
        const auto& notice = watcher.seen().front();
        QCOMPARE(notice.text, QStringLiteral("必要参数不能为空"));
        QCOMPARE(notice.title, QStringLiteral("信息提示"));
        QCOMPARE(notice.icon, QMessageBox::Warning);
        QCOMPARE(notice.buttons, 1);
        QCOMPARE(w.text(圆柱体重量标签), QStringLiteral("材料重量：（kg）"));
        QCOMPARE(w.text(圆柱直径编辑框), QString());
    }

    void arcTypeButtonsOpenTheirDiagramWindows() {
        StartedWindow w;
        ModalWatcher watcher([&](QWidget*) {
            w.click_on_screen(六角形单选框);  // the main window takes no input meanwhile
        });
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
        QCOMPARE(w.outer_size(), QSize(370, 380));
        QVERIFY(w.get(长方形圆弧编辑框)->isVisible());
        w.click_on_screen(六角形单选框);  // and takes it again once they are closed
        QVERIFY(w.get<QRadioButton>(六角形单选框)->isChecked());
        w.click_tab(0);
        QCOMPARE(w.outer_size(), QSize(370, 308));
    }

    void aboutPageHoldsItsEditableText() {
        StartedWindow w;
        auto* about = w.get<QPlainTextEdit>(编辑框3);
        QVERIFY(about->toPlainText().contains(QStringLiteral("材料比重可任意输入参数。")));
        QVERIFY(!about->isReadOnly());
        QCOMPARE(about->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }

    void windowGetsItsIconOnceShown() {
        StartedWindow w;
        QTRY_COMPARE(w.window.windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
    }

    void noticeBelongsToTheMainWindowAndReadsChinese() {
        StartedWindow w;
        QString button;
        QWidget* parent = nullptr;
        ModalWatcher watcher([&](QWidget* notice) {
            parent = notice->parentWidget();
            button = qobject_cast<QMessageBox*>(notice)->button(QMessageBox::Ok)->text();
        });
        w.click(长方体计算按钮);
        QCOMPARE(watcher.seen().size(), std::size_t{1});
        QCOMPARE(parent, &w.window);
        QCOMPARE(button, QStringLiteral("确定"));
    }

    void diagramWindowBelongsToTheMainWindowYetSitsMidScreen() {
        StartedWindow w;
        QWidget* parent = nullptr;
        QPoint centre;
        ModalWatcher watcher([&](QWidget* diagram) {
            parent = diagram->parentWidget();
            centre = diagram->frameGeometry().center();
        });
        w.click(圆弧类型单选框4R);
        QCOMPARE(parent, &w.window);
        const QPoint screen_centre = w.window.screen()->availableGeometry().center();
        QVERIFY((centre - screen_centre).manhattanLength() <= 2);
    }
};

MACHCALC_WIDGET_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
