#pragma once
// An in-memory window: the state of every control of the catalogue, the notices shown
// and the diagram windows opened, so that handlers run without any window system.
#include <map>
#include <string>
#include <vector>

#include "window/toolkit.h"

namespace machcalc {

struct WindowSize {
    int width, height;
    bool operator==(const WindowSize&) const = default;
};

class InMemoryWindow : public Toolkit {
public:
    InMemoryWindow();  // as the catalogue creates the window, before the creation handler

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

    // What a user does.
    void type(Control box, std::string text);      // replaces the box's text; a material box loses its selection
    // Types the text into the box key by key, then the focus leaves it: a decimal entry
    // box takes it through its typing filter and is made whole; any other box keeps it.
    void type_and_leave(Control box, std::string_view typed);
    void pick(Control material_box, int position);  // chooses a list item
    void click(Control);                            // checks a radio button, then runs the control's handler
    void click_tab(int page);

    // What the window shows.
    bool visible(Control) const;
    bool shown(Control) const;  // on the current page, and it and every group around it visible
    int top(Control) const;
    int height(Control) const;
    WindowSize window_size() const { return window_; }
    const std::vector<std::string>& notices() const { return notices_; }
    const std::vector<std::string>& notice_captions() const { return captions_; }
    const std::vector<std::string>& opened_windows() const { return opened_; }

private:
    struct State {
        std::string text;
        int selection = -1;
        bool checked = false;
        bool visible = true;
        int top = 0;
        int height = 0;
    };
    State& at(Control c) { return controls_.at(c); }
    const State& at(Control c) const { return controls_.at(c); }

    std::map<Control, State> controls_;
    int page_ = 0;
    WindowSize window_;
    std::vector<std::string> notices_, captions_, opened_;
};

}  // namespace machcalc
