#pragma once
#include "window/toolkit.h"

class QWidget;

namespace machcalc {

// Opens a diagram window, modal for the whole application, and returns once the user
// has closed it (close box, system menu or Esc). Nothing of it outlives the call. It
// belongs to the main window (one taskbar entry, kept above it) yet is centred on the
// screen.
void run_diagram_window(const DiagramWindowSpec& diagram, QWidget& owner);

}  // namespace machcalc
