/*
 * Keeps a State per catalogued control in a map keyed by Control and answers the Toolkit calls
 * from it, so that rule handlers run against plain data. The user actions type, pick, click and
 * click_tab change that state the way a window would, then run the matching handlers or page
 * rules. Notices, their captions and opened diagram titles are appended in call order for tests to
 * read back. Every lookup goes through at(), so a control not in the catalogue throws
 * std::out_of_range.
 */
#include "in_memory/in_memory_window.h"

#include "entry/decimal_entry_box.h"
#include "material/density.h"
#include "rules/decimal_box.h"
#include "rules/handlers.h"
#include "rules/radio_groups.h"
#include "rules/window_rules.h"

namespace machcalc {

// Only material boxes start with selection kSelectionAtStart; every other control starts at -1,
// and top and height come from the catalogue row.
InMemoryWindow::InMemoryWindow() : window_{kMainWindow.designed_width, kMainWindow.designed_height} {
    for (const ControlSpec& row : catalogue()) {
        State state;
        state.text = std::string(row.text);
        state.selection = row.kind == ControlKind::MaterialBox ? kSelectionAtStart : -1;
        state.top = row.y;
        state.height = row.height;
        controls_.emplace(row.id, state);
    }
}

std::string InMemoryWindow::text(Control c) const { return at(c).text; }
int InMemoryWindow::list_selection(Control c) const { return at(c).selection; }
bool InMemoryWindow::checked(Control c) const { return at(c).checked; }
int InMemoryWindow::current_page() const { return page_; }
void InMemoryWindow::set_caption(Control c, std::string_view text) { at(c).text = std::string(text); }

void InMemoryWindow::set_checked(Control c) {
    // Each member of c's radio group is checked exactly when it is c, so checking one clears the
    // rest.
    for (const Control member : radio_group(c)) at(member).checked = member == c;
}

void InMemoryWindow::set_visible(Control c, bool visible) { at(c).visible = visible; }
void InMemoryWindow::set_top(Control c, int top) { at(c).top = top; }
void InMemoryWindow::set_height(Control c, int height) { at(c).height = height; }
void InMemoryWindow::set_window_size(int width, int height) { window_ = {width, height}; }

void InMemoryWindow::notice_box(std::string_view text, std::string_view caption) {
    notices_.emplace_back(text);
    captions_.emplace_back(caption);
}

void InMemoryWindow::open_modal_window(const DiagramWindowSpec& window) { opened_.emplace_back(window.title); }

void InMemoryWindow::type(Control box, std::string text) {
    at(box).text = std::move(text);
    // With selection -1, material_density reads the typed text as a number instead of a table
    // entry.
    if (spec_of(box).kind == ControlKind::MaterialBox) at(box).selection = -1;
}

void InMemoryWindow::type_and_leave(Control box, std::string_view typed) {
    // A decimal box that cannot be made whole keeps the filtered text.
    if (spec_of(box).kind != ControlKind::DecimalBox) return type(box, std::string(typed));
    const std::string text = decimal_box_typed_text(typed);
    const auto whole = decimal_box_made_whole(text, {0, 0});
    type(box, whole ? whole->text : text);
}

void InMemoryWindow::pick(Control material_box, int position) {
    // position must index DENSITY_TABLE; the box text becomes that item's name.
    at(material_box).selection = position;
    at(material_box).text = std::string(DENSITY_TABLE[position].name);
}

void InMemoryWindow::click(Control c) {
    // The button is checked before its handler runs, so the handler reads the new state.
    if (spec_of(c).kind == ControlKind::RadioButton) set_checked(c);
    if (const ClickHandler handler = click_handler(c)) handler(*this);
}

void InMemoryWindow::click_tab(int page) {
    page_ = page;
    apply_page_size(*this);
}

bool InMemoryWindow::visible(Control c) const { return at(c).visible; }

bool InMemoryWindow::shown(Control id) const {
    // A control on another page is never shown; otherwise any invisible control up its parent
    // chain hides it, 选择夹 itself excluded.
    if (spec_of(id).page != page_) return false;
    for (Control c = id; c != Control::选择夹; c = spec_of(c).parent)
        if (!visible(c)) return false;
    return true;
}
int InMemoryWindow::top(Control c) const { return at(c).top; }
int InMemoryWindow::height(Control c) const { return at(c).height; }

}  // namespace machcalc
