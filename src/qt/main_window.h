#pragma once
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "rules/input.h"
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

    // The window as the rules see it, and what they answer done.
    WindowView view() const;
    void show_page(int page, PageShownBy by);  // made current, then what a page shown does
    void focus_on(FocusTarget target);         // a control as the rules give it the focus, or the strip

protected:
    // Esc closes the window; a list or menu that is open takes Esc for itself first.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void create_controls();
    void link_captions();
    void group_radio_buttons();
    void bind_handlers();
    void watch_keys();
    void page_shown(PageShownBy by);  // what a page shown does: its size, then the focus
    void focus_first_control();
    ControlQuery shown_query() const;
    ControlQuery checked_query() const;
    FocusPlace focus_place() const;  // where the focus is, in the rules' words

    FixedOuterSize* outer_size_;
    TabControl* tabs_ = nullptr;
    std::vector<QWidget*> controls_;
    std::unique_ptr<QtToolkit> toolkit_;
    KeyboardNavigation* keyboard_;
};

}  // namespace machcalc
