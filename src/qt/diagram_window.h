#pragma once
#include "window/toolkit.h"

namespace machcalc {

// Opens a diagram window, modal for the whole application, and returns once the user
// has closed it (close box, system menu or Esc). Nothing of it outlives the call.
void run_diagram_window(const DiagramWindowSpec& diagram);

}  // namespace machcalc
