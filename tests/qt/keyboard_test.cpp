#include <QAbstractItemView>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>

#include "modal_watcher.h"
#include "widget_test_main.h"

// The meta-object compiler reads only the test class; it cannot parse the control names.
#ifndef Q_MOC_RUN
#include "qt/main_window.h"
#include "qt/tab_control.h"
#include "rules/keyboard.h"
#include "window_fixture.h"

using namespace machcalc;
using machcalc::testing::ModalWatcher;
using machcalc::testing::StartedWindow;
using enum Control;

namespace {

QList<int> ids(std::initializer_list<Control> list) {
    QList<int> out;
    for (Control c : list) out << static_cast<int>(c);
    return out;
}

QString name_of(std::optional<Control> id) {
    if (!id) return QStringLiteral("(none)");
    const std::string_view name = spec_of(*id).name;
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace
#endif

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void escapeClosesAnOpenListBeforeTheWindow() {
        StartedWindow w;
        w.get(长方形比重组合框)->setFocus(Qt::TabFocusReason);
        w.press(Qt::Key_Down, Qt::AltModifier);
        auto* list = w.get<QComboBox>(长方形比重组合框)->view();
        QTRY_VERIFY(list->isVisible());
        w.press(Qt::Key_Escape);
        QTRY_VERIFY(!list->isVisible());
        QVERIFY(w.window.isVisible());
        w.press(Qt::Key_Escape);
        QVERIFY(!w.window.isVisible());
    }

    void escapeClosesAContextMenuBeforeTheWindow() {
        StartedWindow w;
        auto* box = w.get<QLineEdit>(长方形长度编辑框);
        box->setFocus(Qt::TabFocusReason);
        QContextMenuEvent menu_key(QContextMenuEvent::Keyboard, QPoint(4, 4), box->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(box, &menu_key);
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        w.press(Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY(w.window.isVisible());
    }

    void escapeClosesTheWindowFromEveryKindOfControl_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("control");
        QTest::newRow("decimal box") << 0 << static_cast<int>(长方形长度编辑框);
        QTest::newRow("material box") << 0 << static_cast<int>(长方形比重组合框);
        QTest::newRow("radio button") << 0 << static_cast<int>(长方形单选框);
        QTest::newRow("compute button") << 0 << static_cast<int>(长方体计算按钮);
        QTest::newRow("edit box") << 1 << static_cast<int>(直径编辑框);
        QTest::newRow("about box") << 3 << static_cast<int>(编辑框3);
    }

    void escapeClosesTheWindowFromEveryKindOfControl() {
        QFETCH(int, page);
        QFETCH(int, control);
        StartedWindow w;
        w.click_tab(page);
        w.get(static_cast<Control>(control))->setFocus(Qt::TabFocusReason);
        w.press(Qt::Key_Escape);
        QVERIFY(!w.window.isVisible());
    }

    // "9" typed after a click on another tab once went into the hidden box.
    void typingAfterATabClickGoesToTheNewPage() {
        StartedWindow w;
        w.type(长方形宽度编辑框, QStringLiteral("50"));
        w.click_tab(1);
        w.press(Qt::Key_9);
        QCOMPARE(w.text(长方形宽度编辑框), QStringLiteral("50"));
        QCOMPARE(w.text(直径编辑框), QStringLiteral("9"));
    }

    void pageKeysSwitchPagesAndFocusTheirFirstControl_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QList<int>>("pages");  // the page after each press, from page 0
        const int ctrl = Qt::ControlModifier;
        QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << ctrl << QList<int>{1, 2, 3, 0};
        QTest::newRow("Ctrl+PgDn") << int(Qt::Key_PageDown) << ctrl << QList<int>{1, 2, 3, 0};
        QTest::newRow("Ctrl+Shift+Tab") << int(Qt::Key_Backtab) << int(ctrl | Qt::ShiftModifier) << QList<int>{3, 2, 1, 0};
        QTest::newRow("Ctrl+PgUp") << int(Qt::Key_PageUp) << ctrl << QList<int>{3, 2, 1, 0};
    }

    void pageKeysSwitchPagesAndFocusTheirFirstControl() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QList<int>, pages);
        const QSize sizes[] = {{340, 335}, {370, 230}, {615, 580}, {560, 250}};
        const Control first[] = {长方形单选框, 直径编辑框, 直角边长a单选框, 编辑框3};
        StartedWindow w;
        w.get(长方形长度编辑框)->setFocus(Qt::TabFocusReason);
        for (int page : pages) {
            w.press(static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
            QCOMPARE(w.window.tabs().current_page(), page);
            QCOMPARE(w.outer_size(), sizes[page]);
            QCOMPARE(name_of(w.focused()), name_of(first[page]));
        }
    }

    // A material box would otherwise take Ctrl+PgDn as the next material.
    void pageKeysInAMaterialBoxLeaveTheMaterial() {
        StartedWindow w;
        w.get(长方形比重组合框)->setFocus(Qt::TabFocusReason);
        w.press(Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(w.window.tabs().current_page(), 1);
        QCOMPARE(w.window.toolkit().list_selection(长方形比重组合框), 0);
        QCOMPARE(w.get<QComboBox>(长方形比重组合框)->currentText(), QString());
    }

    void arrowsOnTheTabStripSwitchPagesAndKeepItsFocus() {
        StartedWindow w;
        QTabBar* strip = w.window.tabs().tab_bar();
        w.get(长方形单选框)->setFocus(Qt::TabFocusReason);
        w.press(Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(strip->hasFocus());
        w.press(Qt::Key_Right);
        QCOMPARE(w.window.tabs().current_page(), 1);
        QCOMPARE(w.outer_size(), QSize(370, 230));
        QVERIFY(strip->hasFocus());
        w.press(Qt::Key_Right);
        QCOMPARE(w.outer_size(), QSize(615, 580));
        w.press(Qt::Key_Tab);
        QCOMPARE(name_of(w.focused()), name_of(直角边长a单选框));
    }

    // The wheel over the strip does not turn the pages, as on Windows, so no page is
    // ever shown at another page's size.
    void wheelOverTheTabStripKeepsThePage() {
        StartedWindow w;
        QTabBar* strip = w.window.tabs().tab_bar();
        for (int notch = 0; notch < 2; ++notch) {
            const QPointF at = strip->tabRect(0).center();
            QWheelEvent wheel(at, strip->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(strip, &wheel);
        }
        QCOMPARE(w.window.tabs().current_page(), 0);
        QCOMPARE(w.outer_size(), QSize(340, 335));
    }

    void tabFollowsTheReadingOrder_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QList<int>>("radios");  // clicked first, to lay the page out
        QTest::addColumn<QList<int>>("order");   // from the first control, one Tab each
        QTest::newRow("block") << 0 << ids({})
                               << ids({长方形单选框, 长方形长度编辑框, 长方形宽度编辑框, 长方形料厚编辑框, 圆弧类型单选框无,
                                       长方形比重组合框, 长方体计算按钮});
        QTest::newRow("block 4R") << 0 << ids({圆弧类型单选框4R})
                                  << ids({长方形单选框, 长方形长度编辑框, 长方形宽度编辑框, 长方形料厚编辑框,
                                          圆弧类型单选框4R, 长方形比重组合框, 长方形圆弧编辑框, 长方体计算按钮});
        QTest::newRow("cylinder") << 0 << ids({圆柱形单选框})
                                  << ids({圆柱形单选框, 圆柱直径编辑框, 圆柱长度编辑框, 圆柱比重组合框, 圆柱实心单选框,
                                          圆柱体计算按钮});
        QTest::newRow("hollow cylinder") << 0 << ids({圆柱形单选框, 圆柱空心单选框})
                                         << ids({圆柱形单选框, 圆柱直径编辑框, 圆柱长度编辑框, 圆柱比重组合框,
                                                 圆柱空心单选框, 圆柱空心直径编辑框, 圆柱体计算按钮});
        QTest::newRow("hexagon") << 0 << ids({六角形单选框})
                                 << ids({六角形单选框, 六角对边编辑框, 六角长度编辑框, 六角比重组合框, 六角体计算按钮});
        QTest::newRow("ramp angle") << 1 << ids({}) << ids({直径编辑框, 刀具直径编辑框, 下刀深度编辑框, 按钮2});
        QTest::newRow("triangle") << 2 << ids({角度b单选框})
                                  << ids({角度b单选框, 直角边长a编辑框, 直角边长b编辑框, 直角边长c编辑框, 角度a编辑框,
                                          角度b编辑框, 三角函数计算按钮});
    }

    void tabFollowsTheReadingOrder() {
        QFETCH(int, page);
        QFETCH(QList<int>, radios);
        QFETCH(QList<int>, order);
        StartedWindow w;
        ModalWatcher watcher;
        w.click_tab(page);
        for (int id : radios) w.click(static_cast<Control>(id));
        w.window.activateWindow();  // back from a diagram window
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        w.click_tab(page);
        for (qsizetype i = 0; i < order.size(); ++i) {
            QCOMPARE(name_of(w.focused()), name_of(static_cast<Control>(order[i])));
            w.press(Qt::Key_Tab);
        }
        QVERIFY(w.window.tabs().tab_bar()->hasFocus());  // round to the strip
    }

    // The focused box's layout is switched away: the focus comes back into view.
    void focusNeverStaysOnAHiddenControl() {
        StartedWindow w;
        ModalWatcher watcher;
        w.click(圆弧类型单选框4R);
        w.window.activateWindow();  // back from the diagram window
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        auto* radius = w.get(长方形圆弧编辑框);
        radius->setFocus(Qt::TabFocusReason);
        w.get<QAbstractButton>(圆弧类型单选框无)->click();  // a click that leaves the focus where it was
        QVERIFY(radius->isHidden());
        QVERIFY(QApplication::focusWidget() && QApplication::focusWidget()->isVisible());
    }

    void enterComputes_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QList<int>>("boxes");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<int>("enter_in");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("label");
        QTest::addColumn<QString>("line");
        QTest::newRow("block, Enter in the last box")
            << 0 << ids({长方形长度编辑框, 长方形宽度编辑框, 长方形料厚编辑框}) << QStringList{"100", "50", "10"}
            << static_cast<int>(长方形料厚编辑框) << int(Qt::Key_Return) << static_cast<int>(长方体重量标签)
            << QStringLiteral("材料重量= 0.445 (kg)");
        QTest::newRow("block, keypad Enter in the material box")
            << 0 << ids({长方形长度编辑框, 长方形宽度编辑框, 长方形料厚编辑框, 长方形比重组合框})
            << QStringList{"100", "50", "10", "2.7"} << static_cast<int>(长方形比重组合框) << int(Qt::Key_Enter)
            << static_cast<int>(长方体重量标签) << QStringLiteral("材料重量= 0.135 (kg)");
        QTest::newRow("ramp angle, Enter on the button")
            << 1 << ids({直径编辑框, 刀具直径编辑框, 下刀深度编辑框}) << QStringList{"20", "10", "1"}
            << static_cast<int>(按钮2) << int(Qt::Key_Return) << static_cast<int>(倾斜角度标签)
            << QStringLiteral("倾斜角度 = 1.8232 °");
    }

    void enterComputes() {
        QFETCH(int, page);
        QFETCH(QList<int>, boxes);
        QFETCH(QStringList, values);
        QFETCH(int, enter_in);
        QFETCH(int, key);
        QFETCH(int, label);
        QFETCH(QString, line);
        StartedWindow w;
        w.click_tab(page);
        for (qsizetype i = 0; i < boxes.size(); ++i) w.type(static_cast<Control>(boxes[i]), values[i]);
        w.get(static_cast<Control>(enter_in))->setFocus(Qt::TabFocusReason);
        w.press(static_cast<Qt::Key>(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(w.text(static_cast<Control>(label)), line);
    }

    // The box shows the number the calculation read, and keeps the focus.
    void enterInADecimalBoxNormalisesItFirst() {
        StartedWindow w;
        w.type(长方形长度编辑框, QStringLiteral("100"));
        w.type(长方形宽度编辑框, QStringLiteral("50"));
        w.type(长方形料厚编辑框, QStringLiteral("10.00004"));
        w.press(Qt::Key_Return);
        QCOMPARE(w.text(长方形料厚编辑框), QStringLiteral("10"));
        QCOMPARE(name_of(w.focused()), name_of(长方形料厚编辑框));
        QCOMPARE(w.text(长方体重量标签), QStringLiteral("材料重量= 0.445 (kg)"));
    }

    void enterInTheAboutBoxStartsANewLine() {
        StartedWindow w;
        w.click_tab(3);
        auto* about = w.get(编辑框3);
        QCOMPARE(QApplication::focusWidget(), about);
        const int lines = w.window.toolkit().text(编辑框3).size();
        w.press(Qt::Key_Return);
        QCOMPARE(static_cast<int>(w.window.toolkit().text(编辑框3).size()), lines + 1);
    }

    // Under a window manager the narrowest page leaves 338 pixels inside the frame.
    void everyTabCaptionShowsWholeAtTheNarrowestPage() {
        StartedWindow w;
        QTabBar* strip = w.window.tabs().tab_bar();
        QCOMPARE(strip->font().pixelSize(), 16);
        for (int i = 0; i < strip->count(); ++i) {
            const QRect tab = strip->tabRect(i).translated(strip->pos());
            QVERIFY2(tab.right() < 338, qPrintable(strip->tabText(i)));
            QVERIFY(tab.width() >= strip->fontMetrics().horizontalAdvance(strip->tabText(i)) + 8);
            QVERIFY(tab.height() <= 24);
        }
    }
};

MACHCALC_WIDGET_TEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
