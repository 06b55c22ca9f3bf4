#pragma once
// The real main window as the program starts it, and the user's ways of touching it.
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QContextMenuEvent>
#include <QListView>
#include <QInputMethodEvent>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <optional>
#include <span>

#include "qt/main_window.h"
#include "qt/qt_text.h"
#include "qt/qt_toolkit.h"
#include "qt/tab_control.h"
#include "support/keyboard_cases.h"
#include "support/widget_cases.h"

namespace machcalc::testing {

class StartedWindow {
public:
    StartedWindow() {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    template <class Widget = QWidget>
    Widget* get(Control id) const {
        return qobject_cast<Widget*>(window.control(id));
    }

    QSize outer_size() const { return window.frameGeometry().size(); }

    void click(Control id) const {
        QWidget* widget = window.control(id);
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(8, widget->height() / 2));
    }

    // A click delivered through the window system, where modal windows block it.
    void click_on_screen(Control id) const {
        QWidget* widget = window.control(id);
        const QPoint at = widget->mapTo(&window, QPoint(8, widget->height() / 2));
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at);
    }

    void click_tab(int page) const {
        QTabBar* bar = window.tabs().tab_bar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
    }

    // Types as a user does: focus the box, select what it holds, then key by key. A
    // character beyond Latin-1 ("。", full-width forms) comes as a key carrying that
    // text, as a keyboard layout gives it (QTest::keyClicks would type nothing).
    void type(Control id, const QString& text) const {
        QWidget* widget = window.control(id);
        if (auto* combo = qobject_cast<QComboBox*>(widget)) widget = combo->lineEdit();
        widget->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(widget, Qt::Key_Delete);
        type_keys(widget, text);
    }

    // Key by key into whatever has the focus, over whatever is selected there.
    void type_into_focus(const QString& text) const { type_keys(QApplication::focusWidget(), text); }

    // Commits text as an input method does, the way full-width characters are typed.
    void type_through_input_method(Control id, const QString& text) const {
        QWidget* widget = window.control(id);
        widget->setFocus(Qt::MouseFocusReason);
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(widget, &event);
    }

    // Opens the material box's list and clicks the item.
    void pick(Control id, int position) const {
        auto* combo = get<QComboBox>(id);
        combo->showPopup();
        QAbstractItemView* view = combo->view();
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        const QRect item = view->visualRect(view->model()->index(position, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    }

    // The user's steps of a shared case; the window is active again after each modal
    // window a click opened (the watcher of the test closes them).
    void run(std::span<const UserStep> steps) {
        for (const UserStep& step : steps) {
            switch (step.step) {
                case Step::ClickTab: click_tab(step.number); break;
                case Step::Click: click(step.control); break;
                case Step::Type: type(step.control, qt_text(step.text)); break;
                case Step::TypeThroughInputMethod: type_through_input_method(step.control, qt_text(step.text)); break;
                case Step::Pick: pick(step.control, step.number); break;
            }
            if (!window.isActiveWindow()) {
                window.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&window));
            }
        }
    }

    // The control that has the focus, if it is one of the catalogue's.
    std::optional<Control> focused() const { return window.id_of(QApplication::focusWidget()); }

    // A key as the window system delivers it: to the focused control, or to an open
    // list or menu.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        QTest::keyClick(window.windowHandle(), key, modifiers);
    }

    // A key of the shared keyboard cases.
    void press(Key key) const {
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        switch (key) {
            case Key::Tab: press(Qt::Key_Tab); break;
            case Key::ShiftTab: press(Qt::Key_Backtab, Qt::ShiftModifier); break;
            case Key::CtrlTab: press(Qt::Key_Tab, ctrl); break;
            case Key::CtrlShiftTab: press(Qt::Key_Backtab, ctrl | Qt::ShiftModifier); break;
            case Key::CtrlPageDown: press(Qt::Key_PageDown, ctrl); break;
            case Key::CtrlPageUp: press(Qt::Key_PageUp, ctrl); break;
            case Key::AltPageDown: press(Qt::Key_PageDown, Qt::AltModifier); break;
            case Key::AltPageUp: press(Qt::Key_PageUp, Qt::AltModifier); break;
            case Key::Enter: press(Qt::Key_Return); break;
            case Key::KeypadEnter: press(Qt::Key_Enter, Qt::KeypadModifier); break;
            case Key::Left: press(Qt::Key_Left); break;
            case Key::Right: press(Qt::Key_Right); break;
            case Key::Up: press(Qt::Key_Up); break;
            case Key::Down: press(Qt::Key_Down); break;
            case Key::CtrlC: press(Qt::Key_C, Qt::ControlModifier); break;
            case Key::Home: press(Qt::Key_Home); break;
            case Key::End: press(Qt::Key_End); break;
            case Key::ShiftRight: press(Qt::Key_Right, Qt::ShiftModifier); break;
            case Key::CtrlEnter: press(Qt::Key_Return, ctrl); break;
            case Key::ShiftEnter: press(Qt::Key_Return, Qt::ShiftModifier); break;
            case Key::AltEnter: press(Qt::Key_Return, Qt::AltModifier); break;
            case Key::CtrlShiftPageDown: press(Qt::Key_PageDown, ctrl | Qt::ShiftModifier); break;
            case Key::CtrlShiftPageUp: press(Qt::Key_PageUp, ctrl | Qt::ShiftModifier); break;
            case Key::AltShiftPageDown: press(Qt::Key_PageDown, Qt::AltModifier | Qt::ShiftModifier); break;
            case Key::AltShiftPageUp: press(Qt::Key_PageUp, Qt::AltModifier | Qt::ShiftModifier); break;
        }
    }

    // Drags the mouse across the whole label, selecting all its text.
    void select_with_mouse(Control label) const {
        QWidget* widget = window.control(label);
        const QPoint from(1, widget->height() / 2), to(widget->width() - 1, widget->height() / 2);
        QTest::mousePress(widget, Qt::LeftButton, {}, from);
        QTest::mouseMove(widget, to);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, to);
    }

    // Opens the control's context menu with the mouse and chooses 复制 in it.
    void copy_with_context_menu(Control id) const {
        QWidget* widget = window.control(id);
        const QPoint at(4, widget->height() / 2);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &event);
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        QAction* copy = nullptr;
        for (QAction* action : menu->actions())
            if (action->text().startsWith(QStringLiteral("复制"))) copy = action;
        QVERIFY2(copy, "no 复制 in the context menu");
        QVERIFY(copy->isEnabled());
        copy->trigger();
        menu->close();
    }

    QString text(Control id) const {
        if (spec_of(id).kind == ControlKind::MultiLineEdit) return qt_text(window.toolkit().text(id));
        if (auto* label = get<QLabel>(id)) return label->text();
        if (auto* box = get<QLineEdit>(id)) return box->text();
        if (auto* box = get<QComboBox>(id)) return box->currentText();
        return {};
    }

    MainWindow window;

private:
    static void type_keys(QWidget* widget, const QString& text) {
        for (const QChar c : text) {
            if (c.toLatin1() != 0)
                QTest::keyClick(widget, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
};

}  // namespace machcalc::testing
