#pragma once
// The densities of the five materials and how a material box yields a density.
#include <array>
#include <optional>
#include <string_view>

#include "window/toolkit.h"

namespace machcalc {

struct Material {
    std::string_view name;  // the item's text in a material box
    float density;          // g/cm³
};

// The items of every material box, in list order, with their densities.
inline constexpr std::array<Material, 5> DENSITY_TABLE{{
    {"紫铜", 8.9f},
    {"45", 7.87f},
    {"铝", 2.7f},
    {"黄铜", 8.5f},
    {"不锈钢", 7.8f},
}};

// The list selection of a material box nobody has touched, while its text field is
// empty: it weighs as the first material.
inline constexpr int kSelectionAtStart = 0;

// The position of the item with this name in the list, or none.
std::optional<int> material_position(std::string_view name);

// The selected material's density, or the typed text read as a number (no spaces
// removed) when no item is selected.
float material_density(const Toolkit& toolkit, Control material_box);

}  // namespace machcalc
