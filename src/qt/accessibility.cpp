#include "qt/accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QTabBar>
#include <QWidget>

#include "qt/material_box.h"
#include "qt/picture_box.h"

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

// One tab of the strip. Qt's own tab interface does not report which tab is selected,
// and a screen reader says "selected" only for the tab that is.
class TabInterface : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TabInterface(QTabBar* strip, int index) : strip_(strip), index_(index) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    bool isValid() const override { return strip_ && index_ < strip_->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return strip_->window()->windowHandle(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(strip_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QRect rect() const override {
        const QRect tab = strip_->tabRect(index_);
        return QRect(strip_->mapToGlobal(tab.topLeft()), tab.size());
    }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? strip_->tabText(index_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override {
        QAccessible::State state;
        const bool current = strip_->currentIndex() == index_;
        state.selectable = true;
        state.selected = current;
        state.focusable = true;
        state.focused = current && strip_->hasFocus();
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction()) strip_->setCurrentIndex(index_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QTabBar> strip_;
    int index_;
};

// The strip's children are its tabs, nothing else (not its hidden scroll buttons).
class TabStripInterface : public QAccessibleWidget {
public:
    explicit TabStripInterface(QTabBar* strip) : QAccessibleWidget(strip, QAccessible::PageTabList) {}
    ~TabStripInterface() override {
        for (QAccessible::Id id : tabs_) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return strip()->count(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= strip()->count()) return nullptr;
        if (!tabs_.contains(index))
            tabs_.insert(index, QAccessible::registerAccessibleInterface(new TabInterface(strip(), index)));
        return QAccessible::accessibleInterface(tabs_.value(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < strip()->count(); ++i)
            if (this->child(i) == child) return i;
        return -1;
    }

private:
    QTabBar* strip() const { return static_cast<QTabBar*>(widget()); }
    mutable QHash<int, QAccessible::Id> tabs_;
};

QAccessibleInterface* interface_for(const QString& class_name, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    if (auto* box = qobject_cast<MaterialBox*>(object)) return new MaterialBoxInterface(box);
    if (auto* strip = qobject_cast<QTabBar*>(object)) return new TabStripInterface(strip);
    // Qt takes a picture box for the frame it is drawn in.
    if (auto* picture = dynamic_cast<PictureBox*>(object)) return new QAccessibleWidget(picture, QAccessible::Graphic);
    // The main window is a plain widget, which Qt reports as a client area.
    auto* widget = static_cast<QWidget*>(object);
    if (class_name == QLatin1String("QWidget") && widget->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

}  // namespace

void install_accessibility() { QAccessible::installFactory(interface_for); }

}  // namespace machcalc
