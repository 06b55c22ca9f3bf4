#pragma once
// The command-line calculator, apart from the operating system: each platform's main
// hands it the arguments in UTF-8, standard input, and where its UTF-8 text goes.
#include <istream>
#include <span>
#include <string>
#include <string_view>

namespace machcalc::cli {

// Where the calculator's text goes; each call passes whole UTF-8 characters.
class Output {
public:
    virtual ~Output() = default;
    virtual void write(std::string_view utf8) = 0;
};

// Runs the calculator on the arguments that follow the program's name and returns its
// exit status. File names among them are UTF-8.
int run(std::span<const std::string> arguments, std::istream& standard_input, Output& standard_output,
        Output& standard_error);

}  // namespace machcalc::cli
