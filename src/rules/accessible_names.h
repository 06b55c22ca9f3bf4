#pragma once
// What a screen reader calls each control of the main window.
#include <optional>
#include <string_view>

#include "window/catalogue.h"

namespace machcalc {

// The label that captions a box (edit box, decimal entry box or material box): in the
// same parent, on the same row and the nearest on its left. None for any other control.
std::optional<Control> caption_of(Control id);

// The name a screen reader speaks for the control: a box's caption, what a compute
// button computes, a radio button with its group, what a picture shows. Empty where
// the control's own text already says what it is (a result label's name is its
// result).
std::string_view accessible_name(Control id);

// What a screen reader adds after the name: which result a result label holds.
std::string_view accessible_description(Control id);

}  // namespace machcalc
