#pragma once
// How the keyboard moves through the main window: the order Tab visits the controls
// in, and which compute button Enter clicks.
#include <optional>
#include <span>

#include "window/catalogue.h"

namespace machcalc {

// Every control that takes the focus with Tab, page by page in reading order: top to
// bottom, left to right within a row, and a group's compute button after all of that
// group's inputs. The buttons of a radio group follow each other; a window visits the
// group as one stop. Controls hidden by the current layout are skipped.
std::span<const Control> tab_order();

// The compute button Enter clicks while the control has the focus: a compute button
// itself, or the button of the box's group (on the material page) or page. None for
// the radio buttons and the About box, where Enter keeps its usual meaning.
std::optional<Control> enter_button(Control focused);

}  // namespace machcalc
