#pragma once
#include <optional>

#include "window/toolkit.h"
#include "triangle/request.h"

namespace machcalc {

// Reads the five boxes and the target buttons and decides whether the click can be
// solved. Shows the one notice that answers a bad input itself; gives nothing after a
// notice, and nothing, silently, while only one box is filled.
std::optional<SolveRequest> classify_triangle_input(Toolkit& toolkit);

}  // namespace machcalc
