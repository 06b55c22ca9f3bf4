#pragma once
#include <windows.h>

namespace machcalc {

// Turns an edit box into a decimal entry box: typed characters and an input method's
// committed text go through the box's typing rule (entry/decimal_entry_box.h); pasting
// is not filtered; on losing the focus the text is rewritten as the number it starts with.
void make_decimal_entry_box(HWND edit);

// Rewrites the box's text as the number it starts with, keeping caret and selection.
void normalise_decimal_entry_box(HWND edit);

}  // namespace machcalc
