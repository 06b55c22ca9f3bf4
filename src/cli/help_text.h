#pragma once
// What `machcalc-cli --help` prints.
#include <string_view>

namespace machcalc::cli {

extern const std::string_view kHelpText;

}  // namespace machcalc::cli
