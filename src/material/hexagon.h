#pragma once
#include "window/toolkit.h"

namespace machcalc {

// Click on 六角体计算按钮: the weight of a regular hexagonal prism.
void compute_hexagon_weight(Toolkit& toolkit);

}  // namespace machcalc
