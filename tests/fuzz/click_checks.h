#pragma once
// Invariants of a click on a compute button.
#include "in_memory/in_memory_window.h"
#include "support/result_lines.h"

namespace machcalc::fuzz {

// Clicks the button twice. The first click ends in exactly one of: one notice of the
// calculation's own, with the system's caption, and nothing else changed; one result
// line of the calculation's form in its result label and nothing else changed; no
// effect at all. It opens no window. The second click, on the same entries, ends the
// same way.
void check_click(InMemoryWindow& window, const testing::ComputeButton& compute);

}  // namespace machcalc::fuzz
