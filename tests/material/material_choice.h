#pragma once
// What the weight tests share: the result label before any calculation, and the
// user's choice of a material, picked from the list or typed as a density.
#include "in_memory/in_memory_window.h"

namespace machcalc::testing {

inline constexpr const char* kInitialLabel = "材料重量：（kg）";

// In place of a list position: no item is picked, the density is typed.
inline constexpr int kTyped = -1;

inline void choose_material(InMemoryWindow& toolkit, Control material_box, int material, const char* typed_density) {
    if (material == kTyped)
        toolkit.type(material_box, typed_density);
    else
        toolkit.pick(material_box, material);
}

}  // namespace machcalc::testing
