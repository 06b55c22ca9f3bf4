#pragma once
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "rules/keyboard.h"
#include "window/catalogue.h"

namespace machcalc {

class FixedOuterSize;
class TabControl;
class QtToolkit;
class KeyboardNavigation;

// The main window "计算器": every control of the catalogue on the tab control
// 选择夹, each button and radio button bound to its handler, the page-size rule
// bound to every change of page, and the keyboard's ways through the pages.
class MainWindow : public QWidget {
public:
    // Creates the window, hidden, and runs the creation handler; the focus is then on
    // the first page's first control.
    MainWindow();
    ~MainWindow() override;

    QWidget* control(Control id) const { return controls_[static_cast<std::size_t>(id)]; }
    // The control the widget is, or belongs to (a material box's text field).
    std::optional<Control> id_of(const QWidget* widget) const;
    TabControl& tabs() const { return *tabs_; }
    QtToolkit& toolkit() const { return *toolkit_; }
    void set_outer_size(QSize outer);

protected:
    // Esc closes the window; a list or menu that is open takes Esc for itself first.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void create_controls();
    void link_captions();
    void group_radio_buttons();
    void bind_handlers();
    void set_tab_order();
    void on_page_switched(bool along_the_strip);
    void focus_first_control();
    void focus_on(FocusTarget target);  // a control as the rules give it the focus, or the strip
    ControlQuery shown_query() const;
    ControlQuery checked_query() const;
    void keep_focus_in_view();

    FixedOuterSize* outer_size_;
    TabControl* tabs_ = nullptr;
    std::vector<QWidget*> controls_;
    std::unique_ptr<QtToolkit> toolkit_;
    KeyboardNavigation* keyboard_;
};

}  // namespace machcalc
