#pragma once
// The elements of a notice and of a diagram window: a <dialog> framed as a small window,
// with a title bar and its close box (a phone has no Esc key). The program creates them
// from these when a handler opens one.
#include <string_view>

#include "web_markup/element.h"
#include "window/toolkit.h"

namespace machcalc::web {

Element notice_markup(std::string_view text, std::string_view caption);
Element diagram_markup(const DiagramWindowSpec& diagram);

std::string_view picture_file(Picture picture);
// A picture's <img>, sized as drawn so that its room is kept while it loads: the touch
// layout sets only its width, and a picture that arrived late would push down what was
// under the finger.
Element picture_markup(Picture picture, std::string_view spoken_name);

}  // namespace machcalc::web
