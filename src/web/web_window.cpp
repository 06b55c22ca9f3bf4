/*
 * Implements the toolkit interface over the page's elements. The constructor adopts the elements a
 * WindowMarkup describes and keeps, per control, its positioned box and its named element, and per
 * page a tab and a panel, so every later read or write goes straight to those elements. Material
 * box picks are tracked in selections_ because the page holds only the box's text. Dialogs are
 * built from markup, appended to the body and shown modal, and the caller focuses the part it
 * wants.
 */
#include "web/web_window.h"

#include "material/density.h"
#include "rules/handlers.h"
#include "rules/pages.h"
#include "web/adopt.h"
#include "web_markup/dialog_markup.h"

namespace machcalc::web {

WebWindow::WebWindow(Adoption adoption) {
    // Indexed by the name each control's element carries in data-name, so that an event's target
    // can be mapped back to its control.
    for (const ControlSpec& row : catalogue()) by_name_.emplace(std::string(row.name), row.id);
    // The same description the page was written from, so the elements looked up are the ones
    // expected; its state also gives the starting selections and page.
    const WindowMarkup markup;
    const auto adopted =
        adopt_window(markup.window(), document().call<val>("getElementById", std::string("desk")), adoption);
    client_ = adopted.at(std::string(kClientId));
    for (const ControlSpec& row : catalogue()) {
        controls_.emplace(row.id, Placed{adopted.at(box_id(row.id)), adopted.at(element_id(row.id))});
        // Only material boxes get an entry; list_selection answers -1 for every other control.
        if (row.kind == ControlKind::MaterialBox) selections_[row.id] = markup.list_selection(row.id);
        // The caret at the start, as the desktop's box has it: the text is read from its top.
        if (row.kind == ControlKind::MultiLineEdit) controls_.at(row.id).control.call<void>("setSelectionRange", 0, 0);
    }
    for (int page = 0; page < page_count(); ++page) {
        tabs_.push_back(adopted.at(tab_id(page)));
        panels_.push_back(adopted.at(panel_id(page)));
    }
    page_ = markup.current_page();
}

std::string WebWindow::text(Control id) const {
    const ControlSpec& row = spec_of(id);
    const val& control = controls_.at(id).control;
    if (is_text_box(row.kind)) return control["value"].as<std::string>();
    // A group box's title is its first child, the legend span; a radio button's text is read from
    // its label, since the input itself holds no text.
    if (row.kind == ControlKind::GroupBox) return control["firstChild"]["textContent"].as<std::string>();
    if (row.kind == ControlKind::RadioButton) return controls_.at(id).box["textContent"].as<std::string>();
    return control["textContent"].as<std::string>();
}

int WebWindow::list_selection(Control id) const {
    const auto found = selections_.find(id);
    return found == selections_.end() ? -1 : found->second;
}

bool WebWindow::checked(Control id) const {
    return spec_of(id).kind == ControlKind::RadioButton && controls_.at(id).control["checked"].as<bool>();
}

int WebWindow::current_page() const { return page_; }

void WebWindow::set_caption(Control id, std::string_view text) {
    const ControlSpec& row = spec_of(id);
    val control = controls_.at(id).control;
    if (is_text_box(row.kind))
        control.set("value", std::string(text));
    else if (row.kind == ControlKind::GroupBox)
        control["firstChild"].set("textContent", std::string(text));
    else if (row.kind == ControlKind::RadioButton)
        controls_.at(id).box["lastChild"].set("textContent", std::string(text));
    else if (shows_result(id))
        // A new text node each time, so that the live region announces every compute's
        // line, also one that reads as before.
        control.call<void>("replaceChildren", document().call<val>("createTextNode", std::string(text)));
    else
        control.set("textContent", std::string(text));
}

void WebWindow::set_checked(Control id) { controls_.at(id).control.set("checked", true); }

void WebWindow::set_visible(Control id, bool visible) { controls_.at(id).box.set("hidden", !visible); }

void WebWindow::set_top(Control id, int top) { set_geometry(controls_.at(id).box, {.y = top}); }

void WebWindow::set_height(Control id, int height) { set_geometry(controls_.at(id).box, {.height = height}); }

void WebWindow::set_window_size(int width, int height) {
    // The client area is the window less its title bar and a border on each side, as
    // WindowMarkup::set_window_size and diagram_markup compute it.
    set_geometry(client_, {.width = width - 2 * kBorder, .height = height - kTitleBarHeight - 2 * kBorder});
}

val WebWindow::open_dialog(const Element& made) {
    val dialog = instantiate(made);
    document()["body"].call<void>("append", dialog);
    dialog.call<void>("showModal");
    return dialog;
}

void WebWindow::notice_box(std::string_view text, std::string_view caption) {
    open_dialog(notice_markup(text, caption)).call<val>("querySelector", std::string(".ok")).call<void>("focus");
}

void WebWindow::open_modal_window(const DiagramWindowSpec& diagram) {
    open_dialog(diagram_markup(diagram)).call<val>("querySelector", std::string(".picture")).call<void>("focus");
}

void WebWindow::show_page(int page) {
    page_ = page;
    for (int i = 0; i < page_count(); ++i) {
        const bool current = i == page;
        set_attribute(tabs_[i], "aria-selected", current ? "true" : "false");
        // Only the current tab is in the Tab order, and hiding the other panels takes every other
        // page's controls out of view.
        set_attribute(tabs_[i], "tabindex", current ? "0" : "-1");
        panels_[i].set("hidden", !current);
    }
}

// -1 marks the box as holding typed text rather than a picked item, which is what list_selection
// then reports.
void WebWindow::typed_into_material_box(Control box) { selections_[box] = -1; }

void WebWindow::type(Control box, std::string_view text) {
    controls_.at(box).control.set("value", std::string(text));
    typed_into_material_box(box);
}

void WebWindow::pick(Control box, int position) {
    selections_[box] = position;
    // position must be a valid index into DENSITY_TABLE; the box shows that entry's name.
    controls_.at(box).control.set("value", std::string(DENSITY_TABLE[static_cast<std::size_t>(position)].name));
}

void WebWindow::click(Control id) {
    if (const ClickHandler handler = click_handler(id)) handler(*this);
}

void WebWindow::focus(Control id, bool select_text) {
    val control = controls_.at(id).control;
    control.call<void>("focus");
    if (select_text) control.call<void>("select");
}

void WebWindow::focus_tab() { tabs_[page_].call<void>("focus"); }

std::optional<Control> WebWindow::control_of(const val& element) const {
    // An event's target can be null, undefined or a node without getAttribute, such as a text
    // node; none of these is a control.
    if (element.isNull() || element.isUndefined() || !element["getAttribute"].as<bool>()) return std::nullopt;
    return control_named(attribute(element, "data-name"));
}

std::optional<Control> WebWindow::control_named(std::string_view name) const {
    const auto found = by_name_.find(name);
    if (found == by_name_.end()) return std::nullopt;
    return found->second;
}

bool WebWindow::shown(Control id) const {
    if (spec_of(id).page != page_) return false;
    // Walks up from the control through its parents: any hidden box on the way hides it, and the
    // walk ends at the tab control or at a control placed directly under it.
    for (Control c = id;; c = spec_of(c).parent) {
        if (controls_.at(c).box["hidden"].as<bool>()) return false;
        if (c == Control::选择夹 || spec_of(c).parent == Control::选择夹) return true;
    }
}

}  // namespace machcalc::web
