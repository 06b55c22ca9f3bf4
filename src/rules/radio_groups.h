#pragma once
// Which radio buttons belong together: those with the same parent on the same page.
// Checking one unchecks the others of its group and no other button.
#include <vector>

#include "window/catalogue.h"

namespace machcalc {

// False unless both are radio buttons of one group.
bool in_same_radio_group(Control a, Control b);

// The buttons of the radio button's group in catalogue order; empty for any other control.
std::vector<Control> radio_group(Control member);

}  // namespace machcalc
