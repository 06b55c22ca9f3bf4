#pragma once
// Which handler runs for which event of the main window.
#include "window/toolkit.h"

namespace machcalc {

using ClickHandler = void (*)(Toolkit&);

// The handler bound to a click on the control, or nullptr when it has none.
ClickHandler click_handler(Control);

}  // namespace machcalc
