#pragma once
#include <windows.h>

namespace machcalc {

// Turns a frameless, read-only edit into a label that shows a calculation's result: the
// user can select the result with the mouse and copy it with Ctrl+C or the edit's own
// context menu (复制), which a static control cannot offer. It looks as the other
// labels do: its parent paints its background (a read-only edit asks with
// WM_CTLCOLORSTATIC, as a static does), its text starts at its left edge, centred
// vertically, and it shows no caret when a click gives it the focus. It is no stop of
// the Tab key.
void make_result_label(HWND edit);

}  // namespace machcalc
