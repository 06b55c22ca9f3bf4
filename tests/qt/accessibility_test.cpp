#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>

// The meta-object compiler reads only the test class; it cannot parse the control names.
#ifndef Q_MOC_RUN
#include "rules/accessible_names.h"
#include "window_fixture.h"

using namespace machcalc;
using machcalc::testing::StartedWindow;
using enum Control;
#endif

namespace {

// What a screen reader reads from the widget.
QString spoken(QWidget* widget, QAccessible::Text text = QAccessible::Name) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(text) : QString();
}

bool is_box(ControlKind kind) {
    return kind == ControlKind::EditBox || kind == ControlKind::DecimalBox || kind == ControlKind::MaterialBox;
}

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
        for (QLabel* label : box->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (label->buddy() == box) captions << label;
        QCOMPARE(captions.size(), 1);
        QCOMPARE(spoken(box), captions.front()->text());
    }

    void resultLabelsCanBeSelectedWithoutTakingTheFocus_data() {
        QTest::addColumn<int>("label");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("radio");  // clicked to show the label's group box, or -1
        QTest::addColumn<int>("box");    // has the focus while the result is selected
        const auto row = [](const char* name, Control label, int page, int radio, Control box) {
            QTest::newRow(name) << static_cast<int>(label) << page << radio << static_cast<int>(box);
        };
        row("block", 长方体重量标签, 0, -1, 长方形长度编辑框);
        row("cylinder", 圆柱体重量标签, 0, static_cast<int>(圆柱形单选框), 圆柱直径编辑框);
        row("hexagon", 六角体重量标签, 0, static_cast<int>(六角形单选框), 六角对边编辑框);
        row("ramp angle", 倾斜角度标签, 1, -1, 直径编辑框);
        row("triangle", 三角函数计算标签, 2, -1, 直角边长a编辑框);
    }

    void resultLabelsCanBeSelectedWithoutTakingTheFocus() {
        QFETCH(int, label);
        QFETCH(int, page);
        QFETCH(int, radio);
        QFETCH(int, box);
        StartedWindow w;
        w.click_tab(page);
        if (radio >= 0) w.click(static_cast<Control>(radio));
        auto* result = w.get<QLabel>(static_cast<Control>(label));
        QVERIFY(result->isVisible());
        QCOMPARE(result->textInteractionFlags(), Qt::TextSelectableByMouse);
        QCOMPARE(result->focusPolicy(), Qt::NoFocus);

        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QWidget* typing = w.get(static_cast<Control>(box));
        typing->setFocus(Qt::MouseFocusReason);
        QTest::mouseDClick(result, Qt::LeftButton, {}, QPoint(4, result->height() / 2));
        QVERIFY(result->hasSelectedText());
        QCOMPARE(QApplication::focusWidget(), typing);
    }

    void aResultIsSpokenAfterTheNameOfItsLabel() {
        StartedWindow w;
        w.type(长方形长度编辑框, QStringLiteral("100"));
        w.type(长方形宽度编辑框, QStringLiteral("50"));
        w.type(长方形料厚编辑框, QStringLiteral("10"));
        w.pick(长方形比重组合框, 2);
        w.click(长方体计算按钮);
        QWidget* result = w.get(长方体重量标签);
        QCOMPARE(spoken(result), QStringLiteral("长方体计算结果"));
        QCOMPARE(spoken(result, QAccessible::Description), QStringLiteral("材料重量= 0.135 (kg)"));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
