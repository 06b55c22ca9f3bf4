#include "web/material_list.h"

#include <string>

#include "material/density.h"
#include "web/touch_layout.h"
#include "web/web_window.h"

namespace machcalc::web {
namespace {

constexpr int kItems = static_cast<int>(DENSITY_TABLE.size());

val list_of(const WebWindow& window, Control box) {
    return window.element(box)["parentNode"].call<val>("querySelector", std::string("ul"));
}

val opener_of(const WebWindow& window, Control box) {
    return window.element(box)["parentNode"].call<val>("querySelector", std::string("button"));
}

// The highlighted item's position, or none.
std::optional<int> highlighted(const WebWindow& window, Control box) {
    const val items = list_of(window, box)["children"];
    for (int i = 0; i < kItems; ++i)
        if (attribute(items[i], "aria-selected") == "true") return i;
    return std::nullopt;
}

// Marks the item at the position as the highlighted one, or none; the box names it as
// its active descendant.
void highlight(WebWindow& window, Control box, std::optional<int> position) {
    const val items = list_of(window, box)["children"];
    for (int i = 0; i < kItems; ++i) {
        val item = items[i];
        set_attribute(item, "aria-selected", i == position ? "true" : "false");
    }
    val input = window.element(box);
    if (position)
        set_attribute(input, "aria-activedescendant", attribute(items[*position], "id"));
    else
        input.call<void>("removeAttribute", std::string("aria-activedescendant"));
}

void set_expanded(WebWindow& window, Control box, bool expanded) {
    const std::string value = expanded ? "true" : "false";
    list_of(window, box).set("hidden", !expanded);
    val input = window.element(box), opener = opener_of(window, box);
    set_attribute(input, "aria-expanded", value);
    set_attribute(opener, "aria-expanded", value);
    if (!expanded) highlight(window, box, std::nullopt);
}

// Below the box, as a list drops down on the desktop, where the window's client area has
// room for it; above the box where it has not (the block's box sits low in a short
// window), so that every item can be seen and picked. The client area clips what lies
// outside it, as the desktop window does.
void place(const WebWindow& window, Control box) {
    val list = list_of(window, box);
    list["classList"].call<void>("remove", std::string("upward"));
    const val client = window.element(box).call<val>("closest", std::string(".client"));
    const double list_bottom = list.call<val>("getBoundingClientRect")["bottom"].as<double>();
    const double client_bottom = client.call<val>("getBoundingClientRect")["bottom"].as<double>();
    if (list_bottom > client_bottom) list["classList"].call<void>("add", std::string("upward"));
}

}  // namespace

bool list_open(const WebWindow& window, Control box) { return !list_of(window, box)["hidden"].as<bool>(); }

void open_list(WebWindow& window, Control box) {
    close_lists(window);
    set_expanded(window, box, true);
    if (current_layout() == Layout::Touch)
        scroll_into_view(list_of(window, box));  // it opens in the page's flow, below the box
    else
        place(window, box);
    const int current = window.list_selection(box);
    highlight(window, box, current < 0 ? 0 : current);
}

void close_lists(WebWindow& window) {
    for (const ControlSpec& row : catalogue())
        if (row.kind == ControlKind::MaterialBox) set_expanded(window, row.id, false);
}

void move_highlight(WebWindow& window, Control box, int step) {
    const int at = highlighted(window, box).value_or(0);
    const int next = at + step;
    highlight(window, box, next < 0 ? 0 : next >= kItems ? kItems - 1 : next);
}

void pick_highlighted(WebWindow& window, Control box) {
    if (const auto position = highlighted(window, box)) window.pick(box, *position);
    set_expanded(window, box, false);
}

}  // namespace machcalc::web
