/*
 * Qt tests of what a screen reader gets from the main window: names of boxes, buttons, radios and
 * result labels, result descriptions, the roles of pictures, the window and its tabs, and the
 * NameChanged events a computed line sends. Each test builds a fresh StartedWindow and reads
 * widgets through their QAccessible interfaces. NameChanges installs a global update handler and
 * forces the platform bridge active for its lifetime, so events are recorded only while an
 * instance lives, and the earlier handler and bridge state return when it is destroyed.
 */
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include "widget_test_main.h"

// The meta-object compiler reads only the test class; it cannot parse the control names.
#ifndef Q_MOC_RUN
// Qt's private side: the only way to tell the platform's bridge that a screen reader
// listens, without which no event is sent.
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include "modal_watcher.h"
#include "qt/qt_text.h"
#include "rules/accessible_names.h"
#include "support/widget_cases.h"
#include "window_fixture.h"

using namespace machcalc;
using namespace machcalc::testing;
using enum Control;
#endif

namespace {

// What a screen reader reads from the widget.
QString spoken(QWidget* widget, QAccessible::Text text = QAccessible::Name) {
    // A widget without an accessible interface reads as an empty string, which the name tests then
    // reject.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(text) : QString();
}

QPlatformAccessibility* screen_reader_bridge() { return QGuiApplicationPrivate::platformIntegration()->accessibility(); }

// The names one widget was given in the NameChanged events sent while it lives, as the
// platform's bridge to screen readers receives them with a screen reader listening.
class NameChanges {
public:
    explicit NameChanges(QObject* watched) : watched_(watched) {
        // record is a static function, so it reaches the recording instance through this static
        // pointer.
        recording_ = this;
        previous_handler_ = QAccessible::installUpdateHandler(record);
        // The bridge's earlier state is saved so the destructor can restore it for later tests.
        was_active_ = screen_reader_bridge()->isActive();
        screen_reader_bridge()->setActive(true);
    }
    // Undoes the constructor: the bridge state, then the handler, then the pointer, so record
    // ignores any event that arrives afterwards.
    ~NameChanges() {
        screen_reader_bridge()->setActive(was_active_);
        QAccessible::installUpdateHandler(previous_handler_);
        recording_ = nullptr;
    }
    NameChanges(const NameChanges&) = delete;
    NameChanges& operator=(const NameChanges&) = delete;

    const QStringList& names() const { return names_; }

private:
    static void record(QAccessibleEvent* event) {
        if (!recording_ || event->type() != QAccessible::NameChanged || event->object() != recording_->watched_) return;
        // The name is read as each event arrives, so every entry is the label's name at that
        // moment, in the order the events were sent.
        recording_->names_ << event->accessibleInterface()->text(QAccessible::Name);
    }

    static inline NameChanges* recording_ = nullptr;
    QObject* watched_;
    QAccessible::UpdateHandler previous_handler_ = nullptr;
    bool was_active_ = false;
    QStringList names_;
};

bool is_box(ControlKind kind) {
    return kind == ControlKind::EditBox || kind == ControlKind::DecimalBox || kind == ControlKind::MaterialBox;
}

// Adds one data row per catalogue control the predicate accepts. Each row is named after the
// control and carries its id as an int.
void add_rows_for(bool (*wanted)(const ControlSpec&)) {
    QTest::addColumn<int>("control");
    for (const ControlSpec& catalogue_row : catalogue())
        if (wanted(catalogue_row)) QTest::newRow(std::string(catalogue_row.name).c_str()) << static_cast<int>(catalogue_row.id);
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void controlsTheUserWorksWithHaveSpokenNames_data() {
        add_rows_for([](const ControlSpec& catalogue_row) {
            return is_box(catalogue_row.kind) || shows_result(catalogue_row.id) || catalogue_row.kind == ControlKind::MultiLineEdit ||
                   catalogue_row.kind == ControlKind::Button || catalogue_row.kind == ControlKind::RadioButton;
        });
    }

    void controlsTheUserWorksWithHaveSpokenNames() {
        QFETCH(int, control);
        const auto id = static_cast<Control>(control);
        StartedWindow w;
        const QString name = spoken(w.get(id));
        QVERIFY(!name.isEmpty());
        const std::string_view own = accessible_name(id);
        // A control with no entry in accessible_name only needs some non-empty name.
        if (!own.empty()) QCOMPARE(name, QString::fromUtf8(own.data(), static_cast<qsizetype>(own.size())));
    }

    void boxesAreNamedAfterTheirCaption_data() {
        add_rows_for([](const ControlSpec& catalogue_row) { return is_box(catalogue_row.kind); });
    }

    void boxesAreNamedAfterTheirCaption() {
        QFETCH(int, control);
        StartedWindow w;
        QWidget* box = w.get(static_cast<Control>(control));
        QList<QLabel*> captions;
        // Only direct children of the box's parent count. Exactly one of them must name the box as
        // its buddy, and the box must be spoken by that label's text.
        for (QLabel* label : box->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (label->buddy() == box) captions << label;
        QCOMPARE(captions.size(), 1);
        QCOMPARE(spoken(box), captions.front()->text());
    }

    void aResultIsNamedByItsLineAndDescribedByWhatItIs() {
        StartedWindow w;
        for (const ControlSpec& catalogue_row : catalogue()) {
            if (!shows_result(catalogue_row.id)) continue;
            auto* result = w.get<QLabel>(catalogue_row.id);
            // A result label's name is its current line, so a screen reader reads the computed
            // text.
            QCOMPARE(spoken(result), result->text());
            QVERIFY(!accessible_description(catalogue_row.id).empty());
            QCOMPARE(spoken(result, QAccessible::Description), qt_text(accessible_description(catalogue_row.id)));
        }
    }

    void eachComputedLineIsAnnouncedOnce_data() {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < std::size(kEndToEndCases); ++i)
            QTest::newRow(std::string(kEndToEndCases[i].name).c_str()) << static_cast<int>(i);
    }

    // A screen reader speaks a label whose name changes: each compute that writes a line
    // announces it once, also when the line is the same as before. A notice leaves the
    // line and says nothing of it.
    void eachComputedLineIsAnnouncedOnce() {
        QFETCH(int, row);
        const EndToEndCase& c = kEndToEndCases[row];
        StartedWindow w;
        ModalWatcher watcher;
        QWidget* label = w.get(c.label);
        QVERIFY(screen_reader_bridge());
        NameChanges changes(label);
        w.run(c.steps);
        // A notice case writes no line, so it expects no event at all; any other case expects one
        // event per compute.
        const qsizetype per_compute = c.notice.empty() ? 1 : 0;
        QCOMPARE(changes.names(), QStringList(per_compute, qt_text(c.line)));
        // Repeating only the last step, the compute, must announce the same line again even though
        // the name is unchanged.
        w.run(c.steps.last(1));
        QCOMPARE(changes.names(), QStringList(2 * per_compute, qt_text(c.line)));
    }

    void aMaterialBoxKeepsItsCaptionAsName() {
        StartedWindow w;
        QWidget* box = w.get(长方形比重组合框);
        // Typing a density or picking an item changes the spoken value but not the name; item 3 is
        // spoken as 黄铜.
        w.type(长方形比重组合框, QStringLiteral("7.85"));
        QCOMPARE(spoken(box), QStringLiteral("材料比重："));
        QCOMPARE(spoken(box, QAccessible::Value), QStringLiteral("7.85"));
        w.pick(长方形比重组合框, 3);
        QCOMPARE(spoken(box), QStringLiteral("材料比重："));
        QCOMPARE(spoken(box, QAccessible::Value), QStringLiteral("黄铜"));
    }

    void radioButtonsAreSpokenWithTheirGroup_data() {
        QTest::addColumn<int>("radio");
        QTest::addColumn<QString>("spoken_as");
        QTest::newRow("shape") << static_cast<int>(六角形单选框) << QStringLiteral("形状：正六角体");
        QTest::newRow("variant") << static_cast<int>(圆柱空心单选框) << QStringLiteral("圆柱体：空心");
        QTest::newRow("arc type") << static_cast<int>(圆弧类型单选框4R) << QStringLiteral("圆弧类型：4R");
    }

    void radioButtonsAreSpokenWithTheirGroup() {
        QFETCH(int, radio);
        QFETCH(QString, spoken_as);
        StartedWindow w;
        QCOMPARE(spoken(w.get(static_cast<Control>(radio))), spoken_as);
    }

    // The triangle's targets sit in a titled group box, which a screen reader speaks.
    void triangleTargetsSitInTheirTitledGroup() {
        StartedWindow w;
        QAccessibleInterface* target = QAccessible::queryAccessibleInterface(w.get(角度a单选框));
        QCOMPARE(target->text(QAccessible::Name), QStringLiteral("角度α"));
        QCOMPARE(target->parent()->role(), QAccessible::Grouping);
        QCOMPARE(target->parent()->text(QAccessible::Name), QStringLiteral("请选择要求的数："));
    }

    void picturesSayWhatTheyShow() {
        StartedWindow w;
        QCOMPARE(spoken(w.get(图片框1)), qt_text(accessible_name(图片框1)));
        QCOMPARE(QAccessible::queryAccessibleInterface(w.get(图片框1))->role(), QAccessible::Graphic);
        QStringList diagrams;
        // The watcher's callback receives each window that appears. Each must hold a picture named
        // 图片框1 with the Graphic role, and it is recorded as the window's name and the picture's
        // name.
        ModalWatcher watcher([&](QWidget* window) {
            auto* picture = window->findChild<QWidget*>(QStringLiteral("图片框1"));
            QCOMPARE(QAccessible::queryAccessibleInterface(picture)->role(), QAccessible::Graphic);
            diagrams << spoken(window) + QStringLiteral(" | ") + spoken(picture);
        });
        // Checking 2R and then 4R each opens a diagram window, so the two entries follow click
        // order.
        w.click(圆弧类型单选框2R);
        w.click(圆弧类型单选框4R);
        QCOMPARE(diagrams, (QStringList{QStringLiteral("圆弧类型2R示意图 | 2R示意图：两端为整圆弧的长槽轮廓"),
                                        QStringLiteral("圆弧类型4R示意图 | 4R示意图：四角倒圆角R的长方形")}));
    }

    void theMainWindowIsAWindowAndTheCurrentTabIsSelected() {
        StartedWindow w;
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&w.window);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("计算器"));
        // After switching to page 2, only the third tab carries the selected state, which the loop
        // marks with "*".
        w.click_tab(2);
        QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(w.window.tabs().tab_bar());
        QCOMPARE(strip->role(), QAccessible::PageTabList);
        QStringList tabs;
        for (int i = 0; i < strip->childCount(); ++i) {
            QAccessibleInterface* tab = strip->child(i);
            QCOMPARE(tab->role(), QAccessible::PageTab);
            QCOMPARE(strip->indexOfChild(tab), i);
            tabs << tab->text(QAccessible::Name) + (tab->state().selected ? QStringLiteral("*") : QString());
        }
        QCOMPARE(tabs, (QStringList{QStringLiteral("材料重量"), QStringLiteral("UG螺旋下刀角度"),
                                    QStringLiteral("三角函数*"), QStringLiteral("关于")}));
    }

    // A screen reader's "press" on a tab switches the page as a click does.
    void pressingATabThroughTheScreenReaderSwitchesThePage() {
        StartedWindow w;
        QAccessibleInterface* tab = QAccessible::queryAccessibleInterface(w.window.tabs().tab_bar())->child(1);
        // The press goes through the tab's accessible action interface instead of a mouse click.
        tab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(w.window.tabs().current_page(), 1);
        // The switch also resizes the window to page 1's outer size of 370 by 230.
        QCOMPARE(w.outer_size(), QSize(370, 230));
    }
};

MACHCALC_WIDGET_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
