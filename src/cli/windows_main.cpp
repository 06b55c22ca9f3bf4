// machcalc-cli.exe: the command-line calculator's Windows main. Windows gives the
// arguments in UTF-16 (wmain, so that Chinese file names arrive whole); the calculator
// takes them, and gives its text, in UTF-8.
#include <windows.h>

#include <istream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/windows_input.h"
#include "cli/windows_output.h"
#include "utf16/utf16.h"

int wmain(int argc, wchar_t* argv[]) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.push_back(machcalc::utf8(argv[i]));
    machcalc::cli::StandardInputBuffer input_buffer(GetStdHandle(STD_INPUT_HANDLE));
    std::istream input(&input_buffer);
    machcalc::cli::StandardHandleOutput output(GetStdHandle(STD_OUTPUT_HANDLE));
    machcalc::cli::StandardHandleOutput errors(GetStdHandle(STD_ERROR_HANDLE));
    return machcalc::cli::run(arguments, input, output, errors);
}
