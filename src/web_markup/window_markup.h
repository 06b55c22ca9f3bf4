#pragma once
// The main window's elements as they stand at start: built from the catalogue, each
// parent's elements in reading order, with the creation handler's layout applied on
// them through the toolkit interface. The build writes them into the page; the program
// expects to find them there.
#include <map>
#include <string>

#include "web_markup/element.h"
#include "window/toolkit.h"

namespace machcalc::web {

class WindowMarkup : public Toolkit {
public:
    WindowMarkup();
    WindowMarkup(const WindowMarkup&) = delete;  // it keeps pointers into its own tree
    WindowMarkup& operator=(const WindowMarkup&) = delete;

    const Element& window() const { return window_; }

    std::string text(Control) const override;
    int list_selection(Control) const override;
    bool checked(Control) const override;
    int current_page() const override { return 0; }

    void set_caption(Control, std::string_view) override;
    void set_checked(Control) override;
    void set_visible(Control, bool) override;
    void set_top(Control, int) override;
    void set_height(Control, int) override;
    void set_window_size(int width, int height) override;

    // The creation handler opens nothing; either is a fault.
    void notice_box(std::string_view text, std::string_view caption) override;
    void open_modal_window(const DiagramWindowSpec&) override;

private:
    Element& by_id(const std::string& id) const;

    Element window_;
    std::map<std::string, Element*> by_id_;
};

// A box the user types text into (its value is its text), where a phone raises its
// on-screen keyboard.
bool is_text_box(ControlKind kind);

// The id of the element that carries a control's data-name, and of the element placed
// on the desktop for it: the same, but for a radio button's label and a material box's
// frame around its field and list.
std::string element_id(Control id);
std::string box_id(Control id);

std::string tab_id(int page);
std::string panel_id(int page);
inline constexpr std::string_view kClientId = "client";

// The page's frame around a window's client area: a title bar and thin borders.
inline constexpr int kTitleBarHeight = 24;
inline constexpr int kBorder = 3;

}  // namespace machcalc::web
