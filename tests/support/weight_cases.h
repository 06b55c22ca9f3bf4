#pragma once
// What the weight case tables share: the result label before any calculation, and the
// marker of a density typed rather than picked from the list.
namespace machcalc::testing {

inline constexpr const char* kInitialLabel = "材料重量：（kg）";

// In place of a list position: no item is picked, the density is typed.
inline constexpr int kTyped = -1;

}  // namespace machcalc::testing
