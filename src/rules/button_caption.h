#pragma once
// How a button shows a caption wider than itself.
#include <functional>
#include <string>
#include <string_view>

#include "window/catalogue.h"

namespace machcalc {

// Whether the text, in the button's font, fits into the given width in catalogue pixels;
// each toolkit measures with its own fonts.
using TextFits = std::function<bool(std::string_view text, int width)>;

// The button's caption on one line where it fits the button besides the room the
// button's frame needs; otherwise stacked one character a line, as the tall, narrow
// compute button of the ramp-angle page is meant to show it. Lines are separated by
// the toolkit's line break.
std::string button_caption(const ControlSpec& row, std::string_view line_break, const TextFits& fits);

}  // namespace machcalc
