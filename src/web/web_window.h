#pragma once
// The main window as DOM elements: those the build wrote into the page, taken over at
// start, read and changed by the handlers through the toolkit interface. Notices and diagram windows are modal
// <dialog>s that do not block: every handler opens one only as its last step (a core
// test checks this over every handler), so nothing runs after it that would have
// waited for it to close.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "web/adopt.h"
#include "web/dom.h"
#include "web_markup/window_markup.h"
#include "window/toolkit.h"

namespace machcalc::web {

class WebWindow : public Toolkit {
public:
    // Takes over the window written into the page, as the creation handler left it, or
    // builds it afresh in its place.
    explicit WebWindow(Adoption adoption);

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

    // What the user does, as the page's events report it.
    void show_page(int page);                      // a tab clicked or a page key
    void typed_into_material_box(Control box);     // typed text is no pick
    void type(Control material_box, std::string_view text);  // the text as if typed
    void pick(Control material_box, int position);
    void click(Control);                           // runs the control's handler
    void focus(Control, bool select_text);  // the whole text selected, or the caret left where it was
    void focus_tab();

    std::optional<Control> control_of(const val& element) const;  // by its data-name
    std::optional<Control> control_named(std::string_view name) const;
    bool shown(Control) const;
    val element(Control id) const { return controls_.at(id).control; }

private:
    struct Placed {
        val box;      // the positioned element (a radio button's label, a material box's frame)
        val control;  // the element carrying data-name
    };

    val open_dialog(const Element& made);

    std::map<Control, Placed> controls_;
    std::map<Control, int> selections_;
    std::map<std::string, Control, std::less<>> by_name_;
    val client_ = val::null();
    std::vector<val> tabs_, panels_;  // one per page
    int page_ = 0;
};

}  // namespace machcalc::web
