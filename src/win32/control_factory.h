#pragma once
#include <windows.h>

#include "window/catalogue.h"

namespace machcalc {

// Where a control is made: its parent window, the window's DPI, the font of its row,
// and whether it shows from the start.
struct ControlPlacement {
    HWND parent;
    int dpi;
    HFONT font;
    bool shown;
};

// Creates the window of one catalogue row: its class and styles, its control ID, its
// place and size scaled to the DPI, its font and its initial text. The first radio
// button of each group has WS_GROUP, as every other control has, so that the styles
// describe the groups as a dialog's would for tools that read them; the keys that move
// through the window are the main window's own (keyboard_navigation.h), not Windows'
// dialog navigation, which the program does not use.
HWND create_control(const ControlSpec& row, const ControlPlacement& placement);

}  // namespace machcalc
