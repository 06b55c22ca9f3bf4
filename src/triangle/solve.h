#pragma once
#include "window/toolkit.h"
#include "triangle/request.h"

namespace machcalc {

// The known pair's two values completed with the other three, computed in singles
// narrowed after every step.
TriangleValues complete_triangle(KnownPair pair, TriangleValues values);

// Completes the triangle and writes the target's line into 三角函数计算标签.
void solve_triangle(Toolkit& toolkit, const SolveRequest& request);

}  // namespace machcalc
