/*
 * Helpers that create and edit DOM elements through emscripten::val. instantiate turns an Element
 * tree into real nodes. It uses set_attribute, set_geometry and px, so a window built here
 * matches, by construction, what adopt's comparison expects.
 */
#include "web/dom.h"

#include "web_markup/html.h"

namespace machcalc::web {

val document() { return val::global("document"); }

void set_attribute(val& element, std::string_view name, std::string_view value) {
    element.call<void>("setAttribute", std::string(name), std::string(value));
}

void set_style(val& element, std::string_view property, std::string_view value) {
    element["style"].call<void>("setProperty", std::string(property), std::string(value));
}

// Gives the CSS length of a value: 12 becomes "12px" and -3 becomes "-3px".
std::string px(int value) { return std::to_string(value) + "px"; }

// Only the fields that are present are set, so an element without a width keeps whatever --w it
// gets elsewhere.
void set_geometry(val& element, const Geometry& geometry) {
    if (geometry.x) set_style(element, "--x", px(*geometry.x));
    if (geometry.y) set_style(element, "--y", px(*geometry.y));
    if (geometry.width) set_style(element, "--w", px(*geometry.width));
    if (geometry.height) set_style(element, "--h", px(*geometry.height));
}

// Attributes are set first, then the text, then the geometry, and then the children are built
// recursively and appended in order. If an element has both text and children, the text comes
// before the children.
val instantiate(const Element& made) {
    val element = document().call<val>("createElement", made.tag);
    for (const auto& [name, value] : made.attributes) set_attribute(element, name, value);
    // The text as the page's parser would have made it, so that a window built here is
    // the one the build writes into the page.
    if (!made.text.empty()) element.set("textContent", as_parsed(made.text));
    if (made.geometry) set_geometry(element, *made.geometry);
    for (const Element& child : made.children) element.call<void>("append", instantiate(child));
    return element;
}

// An absent attribute and an empty one both come back as "", so callers cannot tell the two apart.
std::string attribute(const val& element, std::string_view name) {
    const val value = element.call<val>("getAttribute", std::string(name));
    return value.isNull() ? std::string() : value.as<std::string>();
}

}  // namespace machcalc::web
