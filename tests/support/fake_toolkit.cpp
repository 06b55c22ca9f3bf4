/*
 * Implements the test toolkit over a map of per-control state seeded from the catalogue. The
 * window interface's reads and writes touch only that map, while type, pick, click and click_tab
 * act as a user would and then run the rules. Notices and diagram windows are only recorded, so a
 * handler never waits on one.
 */
#include "support/fake_toolkit.h"

#include "material/density.h"
#include "rules/handlers.h"
#include "rules/window_rules.h"

namespace machcalc::testing {

FakeToolkit::FakeToolkit() : window_{kMainWindow.designed_width, kMainWindow.designed_height} {
    for (const ControlSpec& row : catalogue()) {
        State state;
        state.text = std::string(row.text);
        // Material boxes start on list position 0; every other control starts with no selection.
        state.selection = row.kind == ControlKind::MaterialBox ? 0 : -1;
        state.top = row.y;
        state.height = row.height;
        controls_.emplace(row.id, state);
    }
}

std::string FakeToolkit::text(Control c) const { return at(c).text; }
int FakeToolkit::list_selection(Control c) const { return at(c).selection; }
bool FakeToolkit::checked(Control c) const { return at(c).checked; }
int FakeToolkit::current_page() const { return page_; }
void FakeToolkit::set_caption(Control c, std::string_view text) { at(c).text = std::string(text); }

// Radio buttons group by page and parent: checking one unchecks each button sharing both, which
// keeps the shape buttons apart from the arc buttons in their group box.
void FakeToolkit::set_checked(Control c) {
    const ControlSpec& row = spec_of(c);
    for (const ControlSpec& other : catalogue())
        if (other.kind == ControlKind::RadioButton && other.page == row.page && other.parent == row.parent)
            at(other.id).checked = false;
    at(c).checked = true;
}

void FakeToolkit::set_visible(Control c, bool visible) { at(c).visible = visible; }
void FakeToolkit::set_top(Control c, int top) { at(c).top = top; }
void FakeToolkit::set_height(Control c, int height) { at(c).height = height; }
void FakeToolkit::set_window_size(int width, int height) { window_ = {width, height}; }

void FakeToolkit::notice_box(std::string_view text, std::string_view caption) {
    notices_.emplace_back(text);
    captions_.emplace_back(caption);
}

// Only the diagram window's title is recorded.
void FakeToolkit::open_modal_window(const DiagramWindowSpec& window) { opened_.emplace_back(window.title); }

void FakeToolkit::type(Control box, std::string text) {
    at(box).text = std::move(text);
    // Typing into a material box drops its list position, so its text stands as a typed density.
    if (spec_of(box).kind == ControlKind::MaterialBox) at(box).selection = -1;
}

void FakeToolkit::pick(Control material_box, int position) {
    at(material_box).selection = position;
    // Picking shows the density table's name at that position as the box text.
    at(material_box).text = std::string(DENSITY_TABLE[position].name);
}

void FakeToolkit::click(Control c) {
    // The radio button is checked before its handler runs, so the handler reads the new choice.
    if (spec_of(c).kind == ControlKind::RadioButton) set_checked(c);
    if (const ClickHandler handler = click_handler(c)) handler(*this);
}

void FakeToolkit::click_tab(int page) {
    page_ = page;
    // The page is set first so that apply_page_size sizes the window for the page now shown.
    apply_page_size(*this);
}

bool FakeToolkit::visible(Control c) const { return at(c).visible; }
int FakeToolkit::top(Control c) const { return at(c).top; }
int FakeToolkit::height(Control c) const { return at(c).height; }

}  // namespace machcalc::testing
