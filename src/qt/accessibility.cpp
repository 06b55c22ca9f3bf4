#include "qt/accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QWidget>

#include "qt/material_box.h"

namespace machcalc {
namespace {

// Qt names an editable combo box after its text on Linux, so a screen reader would
// hear "7.85" where the box is "材料比重：". The caption stays the name and the text
// is the value.
class MaterialBoxInterface : public QAccessibleWidget {
public:
    explicit MaterialBoxInterface(MaterialBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return box()->currentText();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.expandable = true;
        state.expanded = box()->view()->isVisible();
        return state;
    }

private:
    MaterialBox* box() const { return static_cast<MaterialBox*>(widget()); }
};

QAccessibleInterface* interface_for(const QString& class_name, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    if (auto* box = qobject_cast<MaterialBox*>(object)) return new MaterialBoxInterface(box);
    // The main window is a plain widget, which Qt reports as a client area.
    auto* widget = static_cast<QWidget*>(object);
    if (class_name == QLatin1String("QWidget") && widget->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

}  // namespace

void install_accessibility() { QAccessible::installFactory(interface_for); }

}  // namespace machcalc
