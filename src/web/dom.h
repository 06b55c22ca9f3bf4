#pragma once
// Small helpers over emscripten::val for building and changing DOM elements.
#include <emscripten/val.h>

#include <string>
#include <string_view>

namespace machcalc::web {

using emscripten::val;

val document();
val create(std::string_view tag, std::string_view css_class = {});
void set_attribute(val& element, std::string_view name, std::string_view value);
void set_style(val& element, std::string_view property, std::string_view value);
// The desktop layout's place and size in CSS pixels, as the custom properties --x, --y,
// --w and --h, which the touch layout does not use.
void set_box(val& element, int x, int y, int width, int height);
std::string px(int value);
std::string attribute(const val& element, std::string_view name);  // "" when absent

}  // namespace machcalc::web
