#pragma once
// The cut list: a CSV of weight requests with a quantity each, answered by the same CSV
// with every row's result, piece weight and row weight, and the exact total.
#include <string_view>

#include "cli/cli.h"

namespace machcalc::cli {

// Reads the CSV text (UTF-8, with or without a byte order mark) and writes the answer
// CSV to output, or a reason to errors where the header or the text cannot be used
// (name is the file's, for that reason). Returns whether every row could be computed.
bool answer_cut_list(std::string_view text, std::string_view name, Output& output, Output& errors);

}  // namespace machcalc::cli
