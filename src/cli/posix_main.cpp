// machcalc-cli on Linux: the arguments are UTF-8 already; answers go to standard
// output as they are computed, a line at a time to a terminal or pipe (a script may
// wait for each answer before it writes the next request) and in blocks to a file.
#include <sys/stat.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"

namespace {

class FileOutput : public machcalc::cli::Output {
public:
    explicit FileOutput(std::FILE* file) : file_(file) {}
    void write(std::string_view utf8) override { std::fwrite(utf8.data(), 1, utf8.size(), file_); }

private:
    std::FILE* file_;
};

bool is_regular_file(std::FILE* file) {
    struct stat status;
    return fstat(fileno(file), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

int main(int argc, char** argv) {
    if (!is_regular_file(stdout)) std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    FileOutput output(stdout), errors(stderr);
    const int status = machcalc::cli::run(arguments, std::cin, output, errors);
    if (std::fflush(stdout) != 0) return 2;
    return status;
}
