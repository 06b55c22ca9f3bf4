/*
 * Builds the element trees of the notice and diagram dialogs. dialog() frames a client area with a
 * title bar whose close button names the dialog in data-closes, and labels the dialog by the
 * title's id; notice_markup and diagram_markup supply the client, its roles and the element that
 * WebWindow focuses once the dialog opens.
 */
#include "web_markup/dialog_markup.h"

#include <string>

#include "web_markup/window_markup.h"

namespace machcalc::web {
namespace {

Element dialog(std::string_view name, std::string_view title, Element client) {
    Element made = element("dialog", "window dialog");
    made.set("data-name", name);
    // The title's id comes from the dialog's name, e.g. dialog-title-notice for a notice.
    const std::string title_id = "dialog-title-" + std::string(name);
    Element title_text = element_with_text("span", {}, title);
    title_text.set("id", title_id);
    Element close = element("button", "close");
    close.set("aria-label", "关闭").set("data-closes", name);
    Element bar = element("div", "titlebar");
    bar.children = {std::move(title_text), std::move(close)};
    made.set("aria-labelledby", title_id);
    made.children = {std::move(bar), std::move(client)};
    return made;
}

}  // namespace

std::string_view picture_file(Picture picture) {
    switch (picture) {
        case Picture::Triangle: return "triangle.jpg";
        case Picture::Arc2R: return "arc2r.jpg";
        case Picture::Arc4R: return "arc4r.jpg";
    }
    // Reached only for a value outside the enumerators; it falls back to the triangle.
    return "triangle.jpg";
}

Element notice_markup(std::string_view text, std::string_view caption) {
    Element icon = element_with_text("span", "warning", "!");
    icon.set("aria-hidden", "true");
    Element message = element_with_text("p", "message", text);
    message.set("id", "notice-text");
    Element body = element("div", "notice song16");
    body.children = {std::move(icon), std::move(message)};
    Element ok = element_with_text("button", "ok song16", "确定");
    // Its data-closes matches the notice dialog's name, so it closes the same dialog as the title
    // bar's close box.
    ok.set("data-closes", "notice").set("autofocus", "");
    Element client = element("div", "client");
    client.children = {std::move(body), std::move(ok)};
    Element made = dialog("notice", caption, std::move(client));
    // An alert dialog described by its message element, so the message is exposed along with the
    // title.
    made.set("role", "alertdialog").set("aria-describedby", "notice-text");
    return made;
}

Element picture_markup(Picture picture, std::string_view spoken_name) {
    const PixelSize size = drawn_size(picture);
    Element made = element("img", "picture");
    made.set("src", picture_file(picture)).set("alt", spoken_name);
    made.set("width", std::to_string(size.width)).set("height", std::to_string(size.height));
    return made;
}

Element diagram_markup(const DiagramWindowSpec& diagram) {
    Element picture = picture_markup(diagram.picture, diagram.picture_name);
    picture.geometry = Geometry{diagram.picture_x, diagram.picture_y, diagram.picture_width, diagram.picture_height};
    // Focusable, so that open_modal_window can give it the focus when the window opens.
    picture.set("data-name", "图片框1").set("tabindex", "0");
    Element client = element("div", "client");
    client.geometry = Geometry{.width = diagram.width - 2 * kBorder,
                               .height = diagram.height - kTitleBarHeight - 2 * kBorder};
    client.children.push_back(std::move(picture));
    // The title doubles as the dialog's name, so its close button's data-closes carries the title.
    return dialog(diagram.title, diagram.title, std::move(client));
}

}  // namespace machcalc::web
