#pragma once
// How a fuzz input sets up the window before a click.
//
// The input is text. Its first line holds seven settings, one character each, read as
// the character's distance from '0' modulo the number of choices:
//   1. the compute button clicked: cylinder, block, hexagon, ramp angle, triangle;
//   2. the cylinder variant checked: none, 实心, 空心;
//   3. the arc type checked: none, 无, 2R, 4R;
//   4. the triangle target checked: none, a, b, c, α, β;
//   5-7. the list selection of each material box in catalogue order (block, cylinder,
//      hexagon): typed text (-1), or item 0 to 4.
// Every further line is the text of one entry box, in catalogue order; a material box
// with an item selected shows that item instead. Missing settings and lines are '0'
// and empty.
#include <string_view>
#include <vector>

#include "in_memory/in_memory_window.h"
#include "support/result_lines.h"

namespace machcalc::fuzz {

// The input split at every newline; an empty input is one empty line.
std::vector<std::string_view> lines_of(std::string_view input);

const testing::ComputeButton& set_up_window(std::string_view input, InMemoryWindow& window);

}  // namespace machcalc::fuzz
