#include "qt/keyboard_navigation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QTabBar>

#include "qt/decimal_entry_box.h"
#include "qt/main_window.h"
#include "qt/material_box.h"
#include "qt/tab_control.h"
#include "rules/input.h"

namespace machcalc {
namespace {

KeyName key_name_of(int key) {
    switch (key) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return KeyName::Tab;
        case Qt::Key_Return:
        case Qt::Key_Enter: return KeyName::Enter;
        case Qt::Key_Escape: return KeyName::Escape;
        case Qt::Key_PageDown: return KeyName::PageDown;
        case Qt::Key_PageUp: return KeyName::PageUp;
        case Qt::Key_Left: return KeyName::Left;
        case Qt::Key_Right: return KeyName::Right;
        case Qt::Key_Up: return KeyName::Up;
        case Qt::Key_Down: return KeyName::Down;
        case Qt::Key_Home: return KeyName::Home;
        case Qt::Key_End: return KeyName::End;
        default: return KeyName::Other;
    }
}

// The one place a Qt key event becomes the rules' record. Qt reports Shift+Tab as
// Backtab; an input method's text comes as its own event, never as key presses.
KeyEvent key_event_of(const MainWindow& window, const QKeyEvent& key, const QWidget* focused) {
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    KeyEvent record{.key = key_name_of(key.key()),
                    .modifiers = {.shift = modifiers.testFlag(Qt::ShiftModifier) || key.key() == Qt::Key_Backtab,
                                  .ctrl = modifiers.testFlag(Qt::ControlModifier),
                                  .alt = modifiers.testFlag(Qt::AltModifier),
                                  .meta = modifiers.testFlag(Qt::MetaModifier)},
                    .dialog_open = QApplication::activeModalWidget() != nullptr,
                    .layout = Layout::Desktop,
                    .platform = Platform::Linux};
    if (focused && focused == window.tabs().tab_bar())
        record.focus = FocusPlace::strip();
    else if (const auto id = window.id_of(focused))
        record.focus = FocusPlace::on(*id);
    if (const auto* box = qobject_cast<const MaterialBox*>(focused)) record.list_open = box->list_shown();
    return record;
}

}  // namespace

KeyboardNavigation::KeyboardNavigation(MainWindow& window) : QObject(&window), window_(window) {}

void KeyboardNavigation::watch(QWidget* widget) { widget->installEventFilter(this); }

bool KeyboardNavigation::key_to_the_window(const QKeyEvent& key) { return handle(key, nullptr); }

bool KeyboardNavigation::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return QObject::eventFilter(watched, event);
    return handle(static_cast<const QKeyEvent&>(*event), static_cast<QWidget*>(watched));
}

// Carries out the rules' answer; false leaves the key to the control.
bool KeyboardNavigation::handle(const QKeyEvent& key, const QWidget* focused) {
    const KeyAnswer answer = answer_key(key_event_of(window_, key, focused), window_.view());
    switch (answer.kind) {
        case KeyAnswer::Kind::Nothing: return true;
        case KeyAnswer::Kind::Press: {
            // A click on a compute button takes the focus from the box, which then shows
            // its number as the calculation reads it; Enter leaves the focus in the box,
            // so the box shows it first.
            auto* button = qobject_cast<QAbstractButton*>(window_.control(answer.press.button));
            if (!button || !button->isVisible() || !button->isEnabled()) return false;
            if (answer.press.made_whole)
                static_cast<DecimalEntryBox*>(window_.control(*answer.press.made_whole))->normalise();
            button->click();
            return true;
        }
        case KeyAnswer::Kind::Focus: window_.focus_on(answer.focus); return true;
        case KeyAnswer::Kind::ShowPage: window_.show_page(answer.page, answer.by); return true;
        case KeyAnswer::Kind::CloseWindow: window_.close(); return true;
        default: return false;  // the toolkit's own, and what only Windows or the web page does
    }
}

}  // namespace machcalc
