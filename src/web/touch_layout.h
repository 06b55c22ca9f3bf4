#pragma once
// The page's two layouts: the style sheet picks one for the viewport and says which in
// the custom property --layout, so that the breakpoint lives in one place; the adapter
// reads it where a rule depends on it. In the touch layout a box with the focus is kept
// in view together with its 计算 above a phone's on-screen keyboard.
#include "rules/pages.h"
#include "web/dom.h"

namespace machcalc::web {

class WebWindow;

Layout current_layout();

// After the box took the focus or the viewport changed size (the keyboard came up):
// scrolls the page, if it must, so that the box and the button Enter presses from it
// both show, the box first where both cannot.
void keep_in_view(const WebWindow& window, Control box);

// Scrolls the page, if it must, so that the element shows.
void scroll_into_view(val element);

}  // namespace machcalc::web
