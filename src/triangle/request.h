#pragma once
// What the input check hands to the solver.
#include "triangle/quantity.h"

namespace machcalc {

// The pairs of known quantities that fix a right triangle; the two angles alone do not.
enum class KnownPair {
    SideASideB,
    SideASideC,
    SideAAlpha,
    SideABeta,
    SideBSideC,
    SideBAlpha,
    SideBBeta,
    SideCAlpha,
    SideCBeta,
};

struct SolveRequest {
    KnownPair pair;
    TriangleQuantity target;  // never one of the pair
    TriangleValues values;    // all five as entered; only the pair's two carry meaning
};

}  // namespace machcalc
