#pragma once
#include <QWidget>
#include <memory>
#include <vector>

#include "window/catalogue.h"

namespace machcalc {

class FixedOuterSize;
class TabControl;
class QtToolkit;

// The main window "计算器": every control of the catalogue on the tab control
// 选择夹, each button and radio button bound to its handler, and the page-size rule
// bound to the tab strip.
class MainWindow : public QWidget {
public:
    MainWindow();
    ~MainWindow() override;

    QWidget* control(Control id) const { return controls_[static_cast<std::size_t>(id)]; }
    TabControl& tabs() const { return *tabs_; }
    QtToolkit& toolkit() const { return *toolkit_; }
    void set_outer_size(QSize outer);

private:
    void create_controls();
    void link_captions();
    void group_radio_buttons();
    void bind_handlers();

    FixedOuterSize* outer_size_;
    TabControl* tabs_ = nullptr;
    std::vector<QWidget*> controls_;
    std::unique_ptr<QtToolkit> toolkit_;
};

}  // namespace machcalc
