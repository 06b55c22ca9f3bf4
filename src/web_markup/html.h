#pragma once
// Elements written as the page's HTML, and their desktop places as a style sheet.
#include <string>

#include "web_markup/element.h"

namespace machcalc::web {

// The element and everything in it, without white space between elements, which the
// document would keep as text of its own.
std::string html(const Element& element);

// A text as the browser reads it back from the page: its parser makes each CR LF, and
// each CR alone, one LF.
std::string as_parsed(std::string_view text);

// One rule per element with a geometry, by its id (an element with a geometry and no id
// is a fault of the build): the places go in a style sheet because the page's security
// policy forbids style attributes.
std::string geometry_rules(const Element& root);

}  // namespace machcalc::web
