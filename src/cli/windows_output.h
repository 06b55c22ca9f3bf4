#pragma once
// Where machcalc-cli.exe's text goes on Windows. A console is given characters
// (WriteConsoleW), so that Chinese shows right in cmd.exe whatever its code page; a pipe
// or a file is given the UTF-8 bytes unchanged.
#include <windows.h>

#include "cli/cli.h"

namespace machcalc::cli {

class StandardHandleOutput final : public Output {
public:
    explicit StandardHandleOutput(HANDLE handle);
    void write(std::string_view utf8) override;

private:
    void write_to_console(std::string_view utf8);
    void write_bytes(std::string_view utf8);

    HANDLE handle_;
    bool console_;
    bool written_ = false;
};

}  // namespace machcalc::cli
