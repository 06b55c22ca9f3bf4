#pragma once
// The cut list: a CSV of weight requests with a quantity each, answered by the same CSV
// with every row's result, piece weight and row weight, and the exact total.
#include <string_view>

#include "cli/cli.h"
#include "cli/window_request.h"

namespace machcalc::cli {

// What carries a row's request out on a window and tells what it shows.
using CarryOut = WindowAnswer (*)(const WindowRequest&);

// Reads the CSV text (UTF-8, with or without a byte order mark) and writes the answer
// CSV to output, or a reason to errors where the header or the text cannot be used
// (name is the file's, for that reason). Returns whether every row could be computed:
// a row whose line shows no weight that the total can take is a bad row, as one whose
// request is wrong. A test may carry the rows out on another window than the in-memory
// one.
bool answer_cut_list(std::string_view text, std::string_view name, Output& output, Output& errors,
                     CarryOut carry = carry_out);

}  // namespace machcalc::cli
