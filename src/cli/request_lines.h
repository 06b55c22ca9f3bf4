#pragma once
// Request lines: one JSON object per line, each answered by one JSON object per line.
#include <istream>
#include <string>
#include <string_view>

#include "cli/cli.h"

namespace machcalc::cli {

struct LineAnswer {
    std::string json;  // one JSON object, without the line's end
    bool error;        // an {"error":…}: the window could not have received the request
};

// The answer to one request line; number is its line number, which an error names.
LineAnswer answer_request_line(std::string_view line, long number);

// Answers every request line of the input in order, each as soon as it is read; lines
// that hold nothing but blanks are no requests and get no answer. A UTF-8 byte order
// mark before the first line and a carriage return before each line's end are taken
// off. Returns whether no answer was an error.
bool answer_request_lines(std::istream& input, Output& output);

}  // namespace machcalc::cli
