#pragma once
// The window the build wrote into the page, taken over by the program: every element,
// attribute, text and desktop place compared with what the program would build. A
// difference is an error on the console, which fails every browser test, and the window
// is then built afresh in the written one's place, so that the page works all the same.
// Comments and white space between the elements do not count.
#include <map>
#include <string>

#include "web/dom.h"

namespace machcalc::web {

// Compare: the written window taken over when it is the program's. Build: built afresh,
// without looking at it, after an attempt to take it over failed (main.js).
enum class Adoption { Compare, Build };

// The window's elements with an id, by it.
std::map<std::string, val> adopt_window(const Element& expected, val desk, Adoption adoption);

}  // namespace machcalc::web
