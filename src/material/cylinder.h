#pragma once
#include "window/toolkit.h"

namespace machcalc {

// Click on 圆柱体计算按钮: the weight of a solid or hollow cylinder.
void compute_cylinder_weight(Toolkit& toolkit);

}  // namespace machcalc
