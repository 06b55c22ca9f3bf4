#pragma once
#include <windows.h>

#include "window/toolkit.h"

namespace machcalc {

inline constexpr wchar_t kDiagramWindowClass[] = L"MachcalcDiagramWindow";

// Opens a diagram window owned by the main window, centred on the screen, with the
// owner disabled, and returns once the user has closed it (close box, system menu or
// Esc). Nothing of it outlives the call.
void run_diagram_window(const DiagramWindowSpec& diagram, HWND owner);

}  // namespace machcalc
