#pragma once
#include <windows.h>

namespace machcalc {

// A group box that is the parent of the controls drawn in it. A group box passes its
// children's notifications on to nobody by itself: this one hands them to the main
// window, and paints its own background, as its children sit on it.
void make_parent_group_box(HWND group_box);

}  // namespace machcalc
