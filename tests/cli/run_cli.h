#pragma once
// The command-line calculator run in the test's own process, with its standard input
// given and its two outputs kept.
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"

namespace machcalc::testing {

class KeptOutput : public cli::Output {
public:
    void write(std::string_view utf8) override { text.append(utf8); }
    std::string text;
};

struct CliRun {
    int status;
    std::string output, errors;
};

inline CliRun run_cli(const std::vector<std::string>& arguments, const std::string& standard_input = {}) {
    std::istringstream input(standard_input);
    KeptOutput output, errors;
    const int status = cli::run(arguments, input, output, errors);
    return {status, output.text, errors.text};
}

}  // namespace machcalc::testing
