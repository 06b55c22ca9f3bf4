#pragma once
#include <windows.h>

#include "window/toolkit.h"

namespace machcalc {

// The picture, decoded from its embedded JPEG with GDI+ and scaled smoothly to the
// given size, as a 32-bit DIB section the caller deletes; nullptr if it cannot be drawn.
HBITMAP scaled_picture(Picture picture, int width, int height);

}  // namespace machcalc
