#pragma once
// Sharing from the touch layout, where a finger has no Ctrl+C: the address, which holds
// the calculation, handed to the system's share sheet where the browser has one and
// copied where it has not; a result line copied. A short notice on the page says what
// was copied, or that nothing could be.
#include <string>

namespace machcalc::web {

void share_address();
void copy_result(const std::string& line);

}  // namespace machcalc::web
