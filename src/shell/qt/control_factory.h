#pragma once
#include "shell/catalogue.h"

class QWidget;

namespace machcalc {

// Creates the widget of one catalogue row on its parent, with its name, place, size,
// font and initial text.
QWidget* create_control(const ControlSpec& spec, QWidget* parent);

}  // namespace machcalc
