#pragma once
// The densities of the five materials and how a material box yields a density.
#include <array>

#include "shell/toolkit.h"

namespace machcalc {

// g/cm³, by position in the material box's list: 紫铜, 45, 铝, 黄铜, 不锈钢.
inline constexpr std::array<float, 5> DENSITY_TABLE = {8.9f, 7.87f, 2.7f, 8.5f, 7.8f};

// The selected material's density, or the typed text read as a number (no spaces
// removed) when no item is selected.
float material_density(const Toolkit& toolkit, Control material_box);

}  // namespace machcalc
