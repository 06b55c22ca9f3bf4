#pragma once
// Small helpers over emscripten::val for building and changing DOM elements.
#include <emscripten/val.h>

#include <string>
#include <string_view>

#include "web_markup/element.h"

namespace machcalc::web {

using emscripten::val;

val document();
void set_attribute(val& element, std::string_view name, std::string_view value);
void set_style(val& element, std::string_view property, std::string_view value);
// The desktop layout's place and size, as the custom properties --x, --y, --w and --h.
void set_geometry(val& element, const Geometry& geometry);
std::string px(int value);
// The element and everything in it made anew, for the document.
val instantiate(const Element& made);
std::string attribute(const val& element, std::string_view name);  // "" when absent

}  // namespace machcalc::web
