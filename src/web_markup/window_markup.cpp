/*
 * Describes the whole main window as an Element tree built from the control catalogue, and acts as
 * a toolkit over that tree so the creation handler can set its starting state before the page is
 * written. WindowBuilder places each control, in reading order, in its page's panel, its group box
 * or its radio group; the constructor then indexes every element with an id in by_id_, through
 * which the toolkit methods read and write. Those methods change text, attributes and geometries,
 * never children, so the indexed pointers stay valid. Opening a dialog at this stage throws.
 */
#include "web_markup/window_markup.h"

#include <stdexcept>
#include <vector>

#include "material/density.h"
#include "rules/accessible_names.h"
#include "rules/pages.h"
#include "rules/radio_groups.h"
#include "rules/reading_order.h"
#include "rules/window_rules.h"
#include "web_markup/dialog_markup.h"

namespace machcalc::web {
namespace {

std::string_view font_class(FontRole font) {
    switch (font) {
        case FontRole::Song16: return "song16";
        case FontRole::Song19: return "song19";
        case FontRole::KaiBold24: return "kai24";
        case FontRole::KaiBold29: return "kai29";
        case FontRole::KaiBold32: return "kai32";
        case FontRole::Li19: return "li19";
    }
    return "song16";
}

// These two kinds are wrapped, a radio button in its label and a material box in a frame: the
// wrapper is what gets placed, and its first child carries the name.
bool has_frame(ControlKind kind) { return kind == ControlKind::RadioButton || kind == ControlKind::MaterialBox; }

// A radio group's spoken name: what its buttons' names say before "：" (形状：圆柱体).
std::string group_name(Control radio) {
    const std::string_view name = accessible_name(radio);
    const auto colon = name.find("：");
    // A name without the colon gives an empty string, and the group is then labelled some other
    // way, if at all.
    return colon == std::string_view::npos ? std::string() : std::string(name.substr(0, colon));
}

Geometry place_of(const ControlSpec& row) { return {row.x, row.y, row.width, row.height}; }

Element tab_control(const ControlSpec& row) {
    Element control = element("div", "tabcontrol");
    control.geometry = place_of(row);
    control.set("data-name", row.name).set("id", element_id(row.id));
    Element strip = element("div", "tabstrip");
    strip.set("role", "tablist").set("aria-label", kMainWindow.title);
    std::vector<Element> panels;
    for (int page = 0; page < page_count(); ++page) {
        // Page 0 starts current: its tab is selected and is the only one in the Tab order, and
        // every other panel starts hidden.
        const bool current = page == 0;
        Element tab = element_with_text("button", "tab", pages()[static_cast<std::size_t>(page)].title);
        tab.set("role", "tab").set("id", tab_id(page)).set("aria-controls", panel_id(page));
        tab.set("data-page", std::to_string(page));
        tab.set("aria-selected", current ? "true" : "false").set("tabindex", current ? "0" : "-1");
        strip.children.push_back(std::move(tab));
        Element panel = element("div", "panel");
        // Each tab and its panel point at each other by id (tab0 and panel0, and so on), which
        // WebWindow adopts page by page.
        panel.set("role", "tabpanel").set("id", panel_id(page)).set("aria-labelledby", tab_id(page));
        if (!current) panel.set("hidden", "");
        panels.push_back(std::move(panel));
    }
    control.children.push_back(std::move(strip));
    // The panels follow the strip, so page p's panel is child 1 + p of the tab control, which
    // WindowBuilder::parent_of relies on.
    for (Element& panel : panels) control.children.push_back(std::move(panel));
    return control;
}

Element text_field(std::string_view css_class) {
    Element field = element("input", css_class);
    // Every box takes a number: a phone shows its decimal keyboard.
    field.set("type", "text").set("inputmode", "decimal").set("autocomplete", "off");
    return field;
}

Element material_box(const ControlSpec& row, Element field) {
    // For element id c12 the list is c12-list and its items c12-item0, c12-item1 and so on, which
    // become the box's active descendant as the highlight moves.
    const std::string list_id = element_id(row.id) + "-list";
    field.set("role", "combobox").set("aria-expanded", "false").set("aria-controls", list_id);
    // A screen reader reaches it by touch; the keyboard opens the list from the box.
    Element opener = element("button", "opener");
    // Kept out of the Tab order; data-opens names the box whose list it opens.
    opener.set("tabindex", "-1").set("aria-label", "材料列表").set("aria-controls", list_id);
    opener.set("aria-expanded", "false").set("data-opens", row.name);
    Element list = element("ul", "materials");
    list.set("role", "listbox").set("id", list_id).set("hidden", "");
    for (std::size_t i = 0; i < DENSITY_TABLE.size(); ++i) {
        Element item = element_with_text("li", {}, DENSITY_TABLE[i].name);
        item.set("role", "option").set("id", element_id(row.id) + "-item" + std::to_string(i));
        // data-item is the item's index into DENSITY_TABLE and data-of the box's name, so a click
        // on an item can be mapped to a pick.
        item.set("aria-selected", "false").set("data-item", std::to_string(i)).set("data-of", row.name);
        list.children.push_back(std::move(item));
    }
    Element frame = element("div", "material");
    frame.children = {std::move(field), std::move(opener), std::move(list)};
    return frame;
}

// The control's elements: the one placed on the desktop, with the one that carries its
// name inside it or the same.
Element control(const ControlSpec& row) {
    switch (row.kind) {
        case ControlKind::Label:
        case ControlKind::TransparentLabel: {
            // A result line is a polite live region, so a new line is announced without the focus
            // moving.
            Element label = element_with_text("div", shows_result(row.id) ? "label result" : "label", row.text);
            if (shows_result(row.id)) {
                label.set("aria-live", "polite");
                // A click gives it the focus, as on the desktop, so that Tab goes on from
                // it by the shared rule; it is no Tab stop.
                label.set("tabindex", "-1");
            }
            return label;
        }
        case ControlKind::EditBox:
        // The starting text goes in the value attribute, which WindowMarkup::text and set_caption
        // read and write.
        case ControlKind::DecimalBox: return text_field("box").set("value", row.text);
        case ControlKind::MultiLineEdit: return element_with_text("textarea", "box about", row.text);
        case ControlKind::MaterialBox: return material_box(row, text_field("box"));
        case ControlKind::Button: return element_with_text("button", "button", row.text);
        case ControlKind::RadioButton: {
            Element button = element("input");
            // Every button of a group shares the name of the group's first button, so the browser
            // keeps at most one of them checked.
            button.set("type", "radio").set("name", spec_of(radio_group(row.id).front()).name);
            Element label = element("label", "radio");
            label.children = {std::move(button), element_with_text("span", {}, row.text)};
            return label;
        }
        case ControlKind::GroupBox: {
            Element group = element("div", "group");
            group.set("role", "group");
            Element legend = element_with_text("span", "legend", row.text);
            // The legend's id, c<N>-title, labels the group and also any unnamed radio group
            // placed inside it.
            legend.set("id", element_id(row.id) + "-title");
            group.children.push_back(std::move(legend));
            group.set("aria-labelledby", element_id(row.id) + "-title");
            return group;
        }
        case ControlKind::PictureBox: {
            // Every picture box starts with the triangle, and its alt text is its accessible name.
            Element picture = picture_markup(Picture::Triangle, accessible_name(row.id));
            // A picture of a later page is fetched when its page is first shown.
            if (row.page != 0) picture.set("loading", "lazy");
            return picture;
        }
        case ControlKind::TabControl: break;
    }
    // The tab control's elements come from tab_control, never from here.
    throw std::logic_error("no elements for the tab control here");
}

// The element that carries the control's name, within what control() made.
Element& named_part(Element& made, ControlKind kind) { return has_frame(kind) ? made.children.front() : made; }

// Places the controls under the tab control. Elements are found again by their path of
// child positions from it, since a vector of siblings moves its elements as it grows.
class WindowBuilder {
public:
    explicit WindowBuilder(Element& tab_control) : tab_control_(tab_control) {}

    void place(const ControlSpec& row) {
        Element made = control(row);
        // The geometry and the font class go on the outer element, the one the desktop layout
        // positions.
        made.geometry = place_of(row);
        made.add_class(font_class(row.font));
        if (has_frame(row.kind)) made.set("id", box_id(row.id));
        Element& named = named_part(made, row.kind);
        named.set("data-name", row.name).set("id", element_id(row.id));
        // A caption control labels the element by id; failing that, the accessible name is set
        // directly, except on a picture, whose alt text already names it.
        if (const auto caption = caption_of(row.id))
            named.set("aria-labelledby", element_id(*caption));
        else if (const std::string_view name = accessible_name(row.id);
                 !name.empty() && row.kind != ControlKind::PictureBox)
            named.set("aria-label", name);
        if (const std::string_view description = accessible_description(row.id); !description.empty())
            named.set("aria-description", description);

        // The path is kept so that, when the control is a group box, its members can later be
        // placed inside it.
        placed_[row.id] = append(parent_of(row), std::move(made));
        if (shows_result(row.id)) {
            // The touch layout's copy button, right after the line; the desktop layout has none.
            Element copy = element_with_text("button", "copy", "复制");
            copy.set("aria-label", "复制结果").set("data-copies", row.name);
            // The copy button is not recorded in placed_, since nothing is ever placed under it.
            append(parent_of(row), std::move(copy));
        }
    }

private:
    using Path = std::vector<std::size_t>;

    Element& at(const Path& path) {
        Element* found = &tab_control_;
        // Follows the child indexes down from the tab control; e.g. {3, 0} is the first element in
        // page 2's panel.
        for (const std::size_t index : path) found = &found->children[index];
        return *found;
    }

    Path append(const Path& parent, Element child) {
        Element& into = at(parent);
        into.children.push_back(std::move(child));
        Path path = parent;
        path.push_back(into.children.size() - 1);
        return path;
    }

    // Where a control's elements go: its page's panel (after the tab strip) or its group
    // box, and a radio button into its group's element there, made with the group's
    // first button.
    Path parent_of(const ControlSpec& row) {
        // A group box parent must have been placed earlier, else placed_.at throws
        // std::out_of_range.
        Path parent = row.parent == Control::选择夹 ? Path{1 + static_cast<std::size_t>(row.page)} : placed_.at(row.parent);
        if (row.kind != ControlKind::RadioButton) return parent;
        const Control first = radio_group(row.id).front();
        // Every later button of a group goes into the radiogroup element made for the group's
        // first button.
        if (const auto found = groups_.find(first); found != groups_.end()) return found->second;
        // display: contents keeps the buttons placed by their own boxes in the parent.
        Element group = element("div", "radiogroup");
        group.set("role", "radiogroup");
        if (const std::string name = group_name(row.id); !name.empty())
            group.set("aria-label", name);
        else if (row.parent != Control::选择夹)
            group.set("aria-labelledby", element_id(row.parent) + "-title");
        // The group's path is recorded and returned, so the button that made it is appended inside
        // it as its first child.
        return groups_[first] = append(parent, std::move(group));
    }

    Element& tab_control_;
    std::map<Control, Path> placed_;
    std::map<Control, Path> groups_;
};

}  // namespace

bool is_text_box(ControlKind kind) {
    return kind == ControlKind::EditBox || kind == ControlKind::DecimalBox || kind == ControlKind::MultiLineEdit ||
           kind == ControlKind::MaterialBox;
}

std::string element_id(Control id) {
    // An id comes from the control's numeric value, e.g. a control with value 12 gets c12; box_id
    // adds -box for the framed kinds.
    std::string made = "c";
    made += std::to_string(static_cast<int>(id));
    return made;
}

std::string tab_id(int page) {
    std::string made = "tab";
    made += std::to_string(page);
    return made;
}

std::string panel_id(int page) {
    std::string made = "panel";
    made += std::to_string(page);
    return made;
}

std::string box_id(Control id) { return has_frame(spec_of(id).kind) ? element_id(id) + "-box" : element_id(id); }

WindowMarkup::WindowMarkup() : window_(element("div", "window")) {
    window_.set("role", "region").set("aria-roledescription", "窗口").set("aria-labelledby", "window-title");
    Element title = element_with_text("div", "titlebar", kMainWindow.title);
    title.set("id", "window-title");
    // The touch layout's share button, in its app bar; the desktop layout has none.
    Element share = element_with_text("button", "share", "分享");
    share.set("data-share", "");
    Element client = element("div", "client");
    client.set("id", kClientId);
    // An empty geometry, so that the client gets a rule and set_window_size has a geometry to fill
    // in.
    client.geometry = Geometry{};
    Element status = element("div", "share-status");
    status.set("id", "share-status").set("role", "status");

    client.children.push_back(tab_control(spec_of(Control::选择夹)));
    // The builder keeps a reference into client's children, so client must gain no further
    // children while the builder is in use.
    WindowBuilder builder(client.children.back());
    // Each parent's elements in reading order, so that the document's order, the order
    // Tab meets them in coming back from the browser and a screen reader's agree.
    for (const Control id : reading_order()) builder.place(spec_of(id));
    window_.children = {std::move(title), std::move(share), std::move(client), std::move(status)};

    for_each_element(window_, [this](Element& e) {
        // Indexes every element with an id only once the tree sits in window_, so the stored
        // pointers point into its final place.
        if (const std::string* id = e.attribute("id")) by_id_[*id] = &e;
    });
    // Runs after the indexing, since the toolkit methods it may call find their elements through
    // by_id_.
    on_main_window_created(*this);
}

Element& WindowMarkup::by_id(const std::string& id) const { return *by_id_.at(id); }

std::string WindowMarkup::text(Control id) const {
    const ControlSpec& row = spec_of(id);
    const Element& named = by_id(element_id(id));
    if (row.kind == ControlKind::GroupBox) return named.children.front().text;
    if (row.kind == ControlKind::RadioButton) return by_id(box_id(id)).children.back().text;
    // A textarea keeps its text as content, so only an input reads the value attribute, and a
    // missing one reads as empty.
    if (is_text_box(row.kind) && named.tag == "input") {
        const std::string* value = named.attribute("value");
        return value ? *value : std::string();
    }
    return named.text;
}

int WindowMarkup::list_selection(Control id) const {
    // Every material box starts at kSelectionAtStart; other controls have no selection.
    return spec_of(id).kind == ControlKind::MaterialBox ? kSelectionAtStart : -1;
}

bool WindowMarkup::checked(Control id) const { return by_id(element_id(id)).has("checked"); }

void WindowMarkup::set_caption(Control id, std::string_view text) {
    const ControlSpec& row = spec_of(id);
    Element& named = by_id(element_id(id));
    if (row.kind == ControlKind::GroupBox)
        named.children.front().text = text;
    else if (row.kind == ControlKind::RadioButton)
        by_id(box_id(id)).children.back().text = text;
    else if (is_text_box(row.kind) && named.tag == "input")
        named.set("value", text);
    else
        named.text = text;
}

void WindowMarkup::set_checked(Control id) {
    // Every member of the group is cleared first, so afterwards only this one carries checked.
    for (const Control member : radio_group(id)) by_id(element_id(member)).remove("checked");
    by_id(element_id(id)).set("checked", "");
}

void WindowMarkup::set_visible(Control id, bool visible) {
    Element& box = by_id(box_id(id));
    if (visible)
        box.remove("hidden");
    else
        box.set("hidden", "");
}

// Relies on every placed box having a geometry, which WindowBuilder::place gives it.
void WindowMarkup::set_top(Control id, int top) { by_id(box_id(id)).geometry->y = top; }

void WindowMarkup::set_height(Control id, int height) { by_id(box_id(id)).geometry->height = height; }

void WindowMarkup::set_window_size(int width, int height) {
    Geometry& client = *by_id(std::string(kClientId)).geometry;
    client.width = width - 2 * kBorder;
    client.height = height - kTitleBarHeight - 2 * kBorder;
}

void WindowMarkup::notice_box(std::string_view text, std::string_view) {
    // A notice cannot be written into the page's markup, so opening one at this stage throws
    // std::logic_error.
    throw std::logic_error("a notice while the window is written: " + std::string(text));
}

void WindowMarkup::open_modal_window(const DiagramWindowSpec& diagram) {
    throw std::logic_error("a diagram window while the window is written: " + std::string(diagram.title));
}

}  // namespace machcalc::web
