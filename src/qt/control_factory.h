#pragma once
#include "window/catalogue.h"

class QWidget;

namespace machcalc {

// Creates the widget of one catalogue row on its parent, with its name, place, size,
// font, initial text and the name a screen reader speaks for it.
QWidget* create_control(const ControlSpec& row, QWidget* parent);

}  // namespace machcalc
