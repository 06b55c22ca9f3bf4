#pragma once
#include "window/toolkit.h"

namespace machcalc {

// An entry box's value as a calculation holds it: its text read with space removal
// and narrowed at once to a single.
float read_entry(const Toolkit& toolkit, Control box);

}  // namespace machcalc
