#pragma once
#include "window/toolkit.h"

namespace machcalc {

// Click on 长方体计算按钮: the weight of a rectangular block, plain or with 2R or 4R edges.
void compute_block_weight(Toolkit& toolkit);

}  // namespace machcalc
