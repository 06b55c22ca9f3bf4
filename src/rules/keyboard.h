#pragma once
// How the keyboard moves through the main window: the order Tab visits the controls
// in, the control a page gives the focus to, and which compute button Enter clicks.
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "window/catalogue.h"

namespace machcalc {

// Every control that takes the focus with Tab, page by page in reading order: top to
// bottom, left to right within a row, and a group's compute button after all of that
// group's inputs. The buttons of a radio group follow each other; a window visits the
// group as one stop. Controls hidden by the current layout are skipped.
std::span<const Control> tab_order();

// A question about a control as the toolkit shows it now: whether it is shown, or checked.
using ControlQuery = std::function<bool(Control)>;

// The stops of Tab on the page as it is shown: every shown control in Tab order, a radio
// group once, at its checked button (its first shown button when none is checked).
std::vector<Control> tab_stops(int page, const ControlQuery& shown, const ControlQuery& checked);

// The control that gets the focus when the window starts and whenever a page is shown:
// the page's first Tab stop. None when the page shows nothing that takes the focus.
std::optional<Control> first_control(int page, const ControlQuery& shown, const ControlQuery& checked);

// The compute button Enter clicks while the control has the focus: a compute button
// itself, or the button of the box's group (on the material page) or page. None for
// the radio buttons and the About box, where Enter keeps its usual meaning.
std::optional<Control> enter_button(Control focused);

}  // namespace machcalc
