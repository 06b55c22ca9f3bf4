#pragma once
// The order in which a reader meets the window's controls: the order a screen reader
// reads a page in, and that of a layout that stacks the controls in one column.
#include <vector>

#include "window/catalogue.h"

namespace machcalc {

// Every control but the tab control, in reading order: the Tab order, each box's caption
// right before it, a result right after its compute button, a group box where its first
// control is, and any other control (a group's own caption, a picture, a note) before
// the control that follows it in the catalogue within its parent, results aside. A parent always comes
// before what it holds.
std::vector<Control> reading_order();

}  // namespace machcalc
