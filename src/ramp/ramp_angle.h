#pragma once
#include "window/toolkit.h"

namespace machcalc {

// Click on 按钮2: the inclination of a helical plunge into a hole, in degrees.
void compute_ramp_angle(Toolkit& toolkit);

}  // namespace machcalc
