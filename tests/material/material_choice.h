#pragma once
// The user's choice of a material in the weight tests, picked from the list or typed
// as a density.
#include "in_memory/in_memory_window.h"
#include "support/weight_cases.h"

namespace machcalc::testing {

inline void choose_material(InMemoryWindow& toolkit, Control material_box, int material, const char* typed_density) {
    if (material == kTyped)
        toolkit.type(material_box, typed_density);
    else
        toolkit.pick(material_box, material);
}

}  // namespace machcalc::testing
