#pragma once
#include "window/toolkit.h"

namespace machcalc {

class MainWindow;

// The handlers' view of the real window: controls by catalogue name, texts in UTF-8,
// notices as message boxes and diagram windows as modal windows, both owned by the
// main window.
class Win32Toolkit : public Toolkit {
public:
    explicit Win32Toolkit(MainWindow& window) : window_(window) {}

    std::string text(Control) const override;
    int list_selection(Control) const override;
    bool checked(Control) const override;
    int current_page() const override;
    void set_caption(Control, std::string_view) override;
    void set_checked(Control) override;
    void set_visible(Control, bool) override;
    void set_top(Control, int) override;
    void set_height(Control, int) override;
    void set_window_size(int width, int height) override;
    void notice_box(std::string_view text, std::string_view caption) override;
    void open_modal_window(const DiagramWindowSpec&) override;

private:
    MainWindow& window_;
};

}  // namespace machcalc
