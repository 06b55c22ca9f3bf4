#include "web/web_window.h"

#include "material/density.h"
#include "rules/accessible_names.h"
#include "rules/handlers.h"
#include "rules/keyboard.h"
#include "rules/pages.h"
#include "rules/radio_groups.h"
#include "rules/reading_order.h"
#include "rules/window_rules.h"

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

std::string element_id(Control id) { return "c" + std::to_string(static_cast<int>(id)); }

std::string_view picture_file(Picture picture) {
    switch (picture) {
        case Picture::Triangle: return "triangle.jpg";
        case Picture::Arc2R: return "arc2r.jpg";
        case Picture::Arc4R: return "arc4r.jpg";
    }
    return "triangle.jpg";
}

// A radio group's spoken name: what its buttons' names say before "：" (形状：圆柱体).
std::string group_name(Control radio) {
    const std::string_view name = accessible_name(radio);
    const auto colon = name.find("：");
    return colon == std::string_view::npos ? std::string() : std::string(name.substr(0, colon));
}

// The desktop layout's size of a window's client area, which the touch layout does not use.
void set_client_size(val& client, int width, int height) {
    set_style(client, "--w", px(width));
    set_style(client, "--h", px(height));
}

}  // namespace

bool is_text_box(ControlKind kind) {
    return kind == ControlKind::EditBox || kind == ControlKind::DecimalBox || kind == ControlKind::MultiLineEdit ||
           kind == ControlKind::MaterialBox;
}

WebWindow::WebWindow() {
    for (const ControlSpec& row : catalogue()) by_name_.emplace(std::string(row.name), row.id);
    build();
    on_main_window_created(*this);
}

void WebWindow::build() {
    val desk = document().call<val>("getElementById", std::string("desk"));
    window_ = create("div", "window");
    set_attribute(window_, "role", "region");
    set_attribute(window_, "aria-roledescription", "窗口");
    set_attribute(window_, "aria-labelledby", "window-title");
    val title = create("div", "titlebar");
    set_attribute(title, "id", "window-title");
    title.set("textContent", std::string(kMainWindow.title));
    client_ = create("div", "client");
    // The touch layout's share button, in its app bar; the desktop layout has none.
    val share = create("button", "share");
    share.set("textContent", std::string("分享"));
    set_attribute(share, "data-share", "");
    val status = create("div", "share-status");
    set_attribute(status, "id", "share-status");
    set_attribute(status, "role", "status");
    window_.call<void>("append", title, share, client_, status);
    desk.call<void>("append", window_);

    place(spec_of(Control::选择夹));
    // Each parent's elements in reading order, so that the document's order, the order
    // Tab meets them in coming back from the browser and a screen reader's agree.
    for (const Control id : reading_order()) place(spec_of(id));
}

val WebWindow::parent_of(const ControlSpec& row) {
    if (row.parent == Control::选择夹) return panels_[row.page];
    return controls_.at(row.parent).control;
}

val WebWindow::radio_group_of(const ControlSpec& row, val& parent) {
    const Control key = radio_group(row.id).front();
    if (const auto found = radio_groups_.find(key); found != radio_groups_.end()) return found->second;
    // display: contents keeps the buttons placed by their own boxes in the parent.
    val group = create("div", "radiogroup");
    set_attribute(group, "role", "radiogroup");
    if (const std::string name = group_name(row.id); !name.empty())
        set_attribute(group, "aria-label", name);
    else if (row.parent != Control::选择夹)
        set_attribute(group, "aria-labelledby", element_id(row.parent) + "-title");
    parent.call<void>("append", group);
    radio_groups_.emplace(key, group);
    return group;
}

void WebWindow::place(const ControlSpec& row) {
    const std::string text(row.text);
    if (row.kind == ControlKind::TabControl) {
        val tab_control = create("div", "tabcontrol");
        set_box(tab_control, row.x, row.y, row.width, row.height);
        set_attribute(tab_control, "data-name", row.name);
        val strip = create("div", "tabstrip");
        set_attribute(strip, "role", "tablist");
        set_attribute(strip, "aria-label", kMainWindow.title);
        tab_control.call<void>("append", strip);
        for (int page = 0; page < page_count(); ++page) {
            tabs_.push_back(create("button", "tab"));
            set_attribute(tabs_[page], "role", "tab");
            set_attribute(tabs_[page], "id", "tab" + std::to_string(page));
            set_attribute(tabs_[page], "aria-controls", "panel" + std::to_string(page));
            set_attribute(tabs_[page], "data-page", std::to_string(page));
            tabs_[page].set("textContent", std::string(kPageTitles[page]));
            strip.call<void>("append", tabs_[page]);
            panels_.push_back(create("div", "panel"));
            set_attribute(panels_[page], "role", "tabpanel");
            set_attribute(panels_[page], "id", "panel" + std::to_string(page));
            set_attribute(panels_[page], "aria-labelledby", "tab" + std::to_string(page));
            tab_control.call<void>("append", panels_[page]);
        }
        client_.call<void>("append", tab_control);
        controls_.emplace(row.id, Placed{tab_control, tab_control});
        show_page(0);
        return;
    }

    val parent = parent_of(row);
    val box = val::null(), control = val::null();
    switch (row.kind) {
        case ControlKind::Label:
        case ControlKind::TransparentLabel:
            box = control = create("div", "label");
            control.set("textContent", text);
            if (shows_result(row.id)) {
                control.set("className", std::string("label result"));
                set_attribute(control, "aria-live", "polite");
                // A click gives it the focus, as on the desktop, so that Tab goes on from
                // it by the shared rule; it is no Tab stop.
                set_attribute(control, "tabindex", "-1");
            }
            break;
        case ControlKind::EditBox:
        case ControlKind::DecimalBox:
            box = control = create("input", "box");
            control.set("type", std::string("text"));
            // Every box takes a number: a phone shows its decimal keyboard.
            set_attribute(control, "inputmode", "decimal");
            set_attribute(control, "autocomplete", "off");
            control.set("value", text);
            break;
        case ControlKind::MultiLineEdit:
            box = control = create("textarea", "box about");
            control.set("value", text);
            // The caret at the start, as the desktop's box has it: the text is read from its top.
            control.call<void>("setSelectionRange", 0, 0);
            break;
        case ControlKind::MaterialBox: {
            box = create("div", "material");
            control = create("input", "box");
            control.set("type", std::string("text"));
            set_attribute(control, "inputmode", "decimal");
            set_attribute(control, "autocomplete", "off");
            set_attribute(control, "role", "combobox");
            set_attribute(control, "aria-expanded", "false");
            set_attribute(control, "aria-controls", element_id(row.id) + "-list");
            // A screen reader reaches it by touch; the keyboard opens the list from the box.
            val opener = create("button", "opener");
            set_attribute(opener, "tabindex", "-1");
            set_attribute(opener, "aria-label", "材料列表");
            set_attribute(opener, "aria-controls", element_id(row.id) + "-list");
            set_attribute(opener, "aria-expanded", "false");
            set_attribute(opener, "data-opens", row.name);
            val list = create("ul", "materials");
            set_attribute(list, "role", "listbox");
            set_attribute(list, "id", element_id(row.id) + "-list");
            list.set("hidden", true);
            for (std::size_t i = 0; i < DENSITY_TABLE.size(); ++i) {
                val item = create("li");
                set_attribute(item, "role", "option");
                set_attribute(item, "id", element_id(row.id) + "-item" + std::to_string(i));
                set_attribute(item, "aria-selected", "false");
                set_attribute(item, "data-item", std::to_string(i));
                set_attribute(item, "data-of", row.name);
                item.set("textContent", std::string(DENSITY_TABLE[i].name));
                list.call<void>("append", item);
            }
            box.call<void>("append", control, opener, list);
            selections_[row.id] = 0;
            break;
        }
        case ControlKind::Button:
            box = control = create("button", "button");
            control.set("textContent", text);
            break;
        case ControlKind::RadioButton: {
            box = create("label", "radio");
            control = create("input");
            control.set("type", std::string("radio"));
            control.set("name", std::string(spec_of(radio_group(row.id).front()).name));
            val caption = create("span");
            caption.set("textContent", text);
            box.call<void>("append", control, caption);
            parent = radio_group_of(row, parent);
            break;
        }
        case ControlKind::GroupBox: {
            box = control = create("div", "group");
            set_attribute(control, "role", "group");
            val title = create("span", "legend");
            set_attribute(title, "id", element_id(row.id) + "-title");
            title.set("textContent", text);
            control.call<void>("append", title);
            set_attribute(control, "aria-labelledby", element_id(row.id) + "-title");
            break;
        }
        case ControlKind::PictureBox:
            box = control = create("img", "picture");
            control.set("src", std::string(picture_file(Picture::Triangle)));
            control.set("alt", std::string(accessible_name(row.id)));
            break;
        case ControlKind::TabControl: break;
    }
    set_box(box, row.x, row.y, row.width, row.height);
    box["classList"].call<void>("add", std::string(font_class(row.font)));
    set_attribute(control, "data-name", row.name);
    set_attribute(control, "id", element_id(row.id));
    if (const auto caption = caption_of(row.id))
        set_attribute(control, "aria-labelledby", element_id(*caption));
    else if (const std::string_view name = accessible_name(row.id); !name.empty() && row.kind != ControlKind::PictureBox)
        set_attribute(control, "aria-label", name);
    if (const std::string_view description = accessible_description(row.id); !description.empty())
        set_attribute(control, "aria-description", description);
    parent.call<void>("append", box);
    if (shows_result(row.id)) {
        // The touch layout's copy button, right after the line; the desktop layout has none.
        val copy = create("button", "copy");
        copy.set("textContent", std::string("复制"));
        set_attribute(copy, "aria-label", "复制结果");
        set_attribute(copy, "data-copies", row.name);
        parent.call<void>("append", copy);
    }
    controls_.emplace(row.id, Placed{box, control});
}

std::string WebWindow::text(Control id) const {
    const ControlSpec& row = spec_of(id);
    const val& control = controls_.at(id).control;
    if (is_text_box(row.kind)) return control["value"].as<std::string>();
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

void WebWindow::set_top(Control id, int top) {
    val box = controls_.at(id).box;
    set_style(box, "--y", px(top));
}

void WebWindow::set_height(Control id, int height) {
    val box = controls_.at(id).box;
    set_style(box, "--h", px(height));
}

void WebWindow::set_window_size(int width, int height) {
    set_client_size(client_, width - 2 * kBorder, height - kTitleBarHeight - 2 * kBorder);
}

val WebWindow::open_dialog(std::string_view name, std::string_view title, int client_width, int client_height) {
    val dialog = create("dialog", "window dialog");
    set_attribute(dialog, "data-name", name);
    val bar = create("div", "titlebar");
    const std::string title_id = std::string("dialog-title-") + std::string(name);
    val title_text = create("span");
    set_attribute(title_text, "id", title_id);
    title_text.set("textContent", std::string(title));
    // The title bar's close box: a phone has no Esc key.
    val close = create("button", "close");
    set_attribute(close, "aria-label", "关闭");
    set_attribute(close, "data-closes", name);
    bar.call<void>("append", title_text, close);
    set_attribute(dialog, "aria-labelledby", title_id);
    val client = create("div", "client");
    if (client_width > 0) set_client_size(client, client_width, client_height);
    dialog.call<void>("append", bar, client);
    document()["body"].call<void>("append", dialog);
    return dialog;
}

void WebWindow::notice_box(std::string_view text, std::string_view caption) {
    val dialog = open_dialog("notice", caption, 0, 0);
    set_attribute(dialog, "role", "alertdialog");
    val client = dialog["lastChild"];
    val body = create("div", "notice song16");
    val icon = create("span", "warning");
    set_attribute(icon, "aria-hidden", "true");
    icon.set("textContent", std::string("!"));
    val message = create("p", "message");
    set_attribute(message, "id", "notice-text");
    message.set("textContent", std::string(text));
    set_attribute(dialog, "aria-describedby", "notice-text");
    body.call<void>("append", icon, message);
    val ok = create("button", "ok song16");
    ok.set("textContent", std::string("确定"));
    set_attribute(ok, "data-closes", "notice");
    set_attribute(ok, "autofocus", "");
    client.call<void>("append", body, ok);
    dialog.call<void>("showModal");
    ok.call<void>("focus");
}

void WebWindow::open_modal_window(const DiagramWindowSpec& diagram) {
    val dialog = open_dialog(diagram.title, diagram.title, diagram.width - 2 * kBorder,
                             diagram.height - kTitleBarHeight - 2 * kBorder);
    val picture = create("img", "picture");
    set_box(picture, diagram.picture_x, diagram.picture_y, diagram.picture_width, diagram.picture_height);
    picture.set("src", std::string(picture_file(diagram.picture)));
    picture.set("alt", std::string(diagram.picture_name));
    set_attribute(picture, "data-name", "图片框1");
    set_attribute(picture, "tabindex", "0");
    dialog["lastChild"].call<void>("append", picture);
    dialog.call<void>("showModal");
    picture.call<void>("focus");
}

void WebWindow::show_page(int page) {
    page_ = page;
    for (int i = 0; i < page_count(); ++i) {
        const bool current = i == page;
        set_attribute(tabs_[i], "aria-selected", current ? "true" : "false");
        set_attribute(tabs_[i], "tabindex", current ? "0" : "-1");
        panels_[i].set("hidden", !current);
    }
}

void WebWindow::typed_into_material_box(Control box) { selections_[box] = -1; }

void WebWindow::type(Control box, std::string_view text) {
    controls_.at(box).control.set("value", std::string(text));
    typed_into_material_box(box);
}

void WebWindow::pick(Control box, int position) {
    selections_[box] = position;
    controls_.at(box).control.set("value", std::string(DENSITY_TABLE[static_cast<std::size_t>(position)].name));
}

void WebWindow::click(Control id) {
    if (const ClickHandler handler = click_handler(id)) handler(*this);
}

void WebWindow::focus(Control id) { controls_.at(id).control.call<void>("focus"); }

void WebWindow::focus_tab() { tabs_[page_].call<void>("focus"); }

std::optional<Control> WebWindow::control_of(const val& element) const {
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
    for (Control c = id;; c = spec_of(c).parent) {
        if (controls_.at(c).box["hidden"].as<bool>()) return false;
        if (c == Control::选择夹 || spec_of(c).parent == Control::选择夹) return true;
    }
}

}  // namespace machcalc::web
