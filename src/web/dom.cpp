#include "web/dom.h"

namespace machcalc::web {

val document() { return val::global("document"); }

val create(std::string_view tag, std::string_view css_class) {
    val element = document().call<val>("createElement", std::string(tag));
    if (!css_class.empty()) element.set("className", std::string(css_class));
    return element;
}

void set_attribute(val& element, std::string_view name, std::string_view value) {
    element.call<void>("setAttribute", std::string(name), std::string(value));
}

void set_style(val& element, std::string_view property, std::string_view value) {
    element["style"].call<void>("setProperty", std::string(property), std::string(value));
}

std::string px(int value) { return std::to_string(value) + "px"; }

void set_box(val& element, int x, int y, int width, int height) {
    set_style(element, "--x", px(x));
    set_style(element, "--y", px(y));
    set_style(element, "--w", px(width));
    set_style(element, "--h", px(height));
}

std::string attribute(const val& element, std::string_view name) {
    const val value = element.call<val>("getAttribute", std::string(name));
    return value.isNull() ? std::string() : value.as<std::string>();
}

}  // namespace machcalc::web
