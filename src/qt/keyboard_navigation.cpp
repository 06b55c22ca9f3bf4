#include "qt/keyboard_navigation.h"

#include <QAbstractButton>
#include <QKeyEvent>

#include "qt/decimal_entry_box.h"
#include "qt/main_window.h"
#include "qt/tab_control.h"
#include "rules/keyboard.h"

namespace machcalc {
namespace {

// +1 for the next page, -1 for the previous one, 0 for any other key.
int page_step(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (!(modifiers & Qt::ControlModifier) || (modifiers & (Qt::AltModifier | Qt::MetaModifier))) return 0;
    const bool shift = modifiers & Qt::ShiftModifier;
    switch (key.key()) {
        case Qt::Key_Tab: return shift ? -1 : 1;
        case Qt::Key_Backtab: return -1;
        case Qt::Key_PageDown: return shift ? 0 : 1;
        case Qt::Key_PageUp: return shift ? 0 : -1;
        default: return 0;
    }
}

bool is_enter(const QKeyEvent& key) {
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
           (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

KeyboardNavigation::KeyboardNavigation(MainWindow& window) : QObject(&window), window_(window) {}

void KeyboardNavigation::watch(QWidget* widget) { widget->installEventFilter(this); }

bool KeyboardNavigation::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (const int step = page_step(key)) {
        window_.tabs().step(step);
        return true;
    }
    if (is_enter(key) && watched->isWidgetType()) return press_enter(static_cast<QWidget*>(watched));
    return QObject::eventFilter(watched, event);
}

// A click on a compute button takes the focus from the box, which then shows its
// number as the calculation reads it; Enter leaves the focus in the box, so the box
// shows it first.
bool KeyboardNavigation::press_enter(QWidget* focused) {
    const std::optional<Control> id = window_.id_of(focused);
    if (!id) return false;
    const std::optional<EnterPress> press = enter_press(*id);
    if (!press) return false;
    auto* button = qobject_cast<QAbstractButton*>(window_.control(press->button));
    if (!button || !button->isVisible() || !button->isEnabled()) return false;
    if (press->made_whole) static_cast<DecimalEntryBox*>(window_.control(*press->made_whole))->normalise();
    button->click();
    return true;
}

}  // namespace machcalc
