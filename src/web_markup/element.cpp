/*
 * Keeps an element's attributes as a list of name and value pairs, so the written HTML has them in
 * the order they were first set.
 */
#include "web_markup/element.h"

#include <algorithm>

namespace machcalc::web {

// Replaces the first match in place, keeping its position, or appends a new name; returns the
// element so calls chain.
Element& Element::set(std::string_view name, std::string_view value) {
    for (auto& [key, current] : attributes)
        if (key == name) {
            current = value;
            return *this;
        }
    attributes.emplace_back(name, value);
    return *this;
}

void Element::remove(std::string_view name) {
    std::erase_if(attributes, [name](const auto& attribute) { return attribute.first == name; });
}

// The pointer points into the attribute list, so a later set that appends invalidates it.
const std::string* Element::attribute(std::string_view name) const {
    for (const auto& [key, value] : attributes)
        if (key == name) return &value;
    return nullptr;
}

void Element::add_class(std::string_view css_class) {
    const std::string* current = attribute("class");
    set("class", current && !current->empty() ? *current + " " + std::string(css_class) : std::string(css_class));
}

Element element(std::string_view tag, std::string_view css_class) {
    Element made{.tag = std::string(tag)};
    if (!css_class.empty()) made.set("class", css_class);
    return made;
}

Element element_with_text(std::string_view tag, std::string_view css_class, std::string_view text) {
    Element made = element(tag, css_class);
    made.text = text;
    return made;
}

}  // namespace machcalc::web
