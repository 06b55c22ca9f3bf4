#pragma once
#include <windows.h>

#include "window/toolkit.h"

namespace machcalc {

// A picture box: its picture stretched smoothly over the inner area (the aspect ratio
// is not kept), with a sunken inner edge inside a raised frame. The picture is drawn
// when the box is first painted at a size, so that a picture on a page the user never
// opens costs nothing.
HWND create_picture_box(HWND parent, int control_id, Picture picture, RECT place);

}  // namespace machcalc
