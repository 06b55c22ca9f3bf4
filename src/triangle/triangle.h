#pragma once
#include "window/toolkit.h"

namespace machcalc {

// Click on 三角函数计算按钮: the wanted side or angle of a right triangle from two
// known ones.
void compute_triangle(Toolkit& toolkit);

}  // namespace machcalc
