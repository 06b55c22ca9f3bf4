#pragma once
// An element of the page as plain data. The build writes the window's elements into the
// page's HTML from it, and the program finds them in the document by it, or creates
// them from it: one description, so what is written and what is expected cannot differ.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace machcalc::web {

// The desktop layout's place and size in CSS pixels, the custom properties --x, --y, --w
// and --h; the touch layout does not use them. A window's client area has a size only.
struct Geometry {
    std::optional<int> x = {}, y = {}, width = {}, height = {};
};

struct Element {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes = {};  // in the order set
    std::string text = {};  // the text of an element without children
    std::vector<Element> children = {};
    std::optional<Geometry> geometry = {};

    Element& set(std::string_view name, std::string_view value);  // adds or replaces
    void remove(std::string_view name);
    const std::string* attribute(std::string_view name) const;  // null when absent
    bool has(std::string_view name) const { return attribute(name) != nullptr; }
    void add_class(std::string_view css_class);
};

Element element(std::string_view tag, std::string_view css_class = {});
Element element_with_text(std::string_view tag, std::string_view css_class, std::string_view text);

// An element and every one below it, parents first, as the document orders them.
template <typename Visit>
void for_each_element(Element& root, Visit&& visit) {
    visit(root);
    for (Element& child : root.children) for_each_element(child, visit);
}

}  // namespace machcalc::web
