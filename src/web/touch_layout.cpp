/*
 * Reads the layout the style sheet chose and scrolls the page so that a focused box, or any
 * element, shows, from rectangles measured relative to the viewport at the time of the call.
 */
#include "web/touch_layout.h"

#include <algorithm>
#include <string>

#include "rules/keyboard.h"
#include "web/web_window.h"

namespace machcalc::web {
namespace {

constexpr double kMargin = 8;  // CSS pixels kept free between what is kept in view and the viewport's edge

double rect(const val& element, const char* side) {
    return element.call<val>("getBoundingClientRect")[side].as<double>();
}

}  // namespace

Layout current_layout() {
    const val style = val::global("getComputedStyle")(document()["documentElement"]);
    const std::string layout = style.call<std::string>("getPropertyValue", std::string("--layout"));
    // An unset property, or any value without "touch", gives the desktop layout.
    return layout.find("touch") != std::string::npos ? Layout::Touch : Layout::Desktop;
}

void keep_in_view(const WebWindow& window, Control box) {
    const val element = window.element(box);
    const double box_top = rect(element, "top");
    double bottom = rect(element, "bottom");
    if (const auto press = enter_press(box)) bottom = std::max(bottom, rect(window.element(press->button), "bottom"));
    const double height = val::global("innerHeight").as<double>();
    double by = 0;
    if (bottom + kMargin > height) by = bottom + kMargin - height;
    // Example with innerHeight 400: box top 30 and button bottom 500 give by = 108, which would
    // push the box above the margin, so by becomes 22 and the box shows first.
    if (box_top - by < kMargin) by = box_top - kMargin;
    if (by != 0) val::global("scrollBy")(0, by);
}

void scroll_into_view(val element) {
    val options = val::object();
    options.set("block", std::string("nearest"));
    element.call<void>("scrollIntoView", options);
}

}  // namespace machcalc::web
