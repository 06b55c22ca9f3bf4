#pragma once
// machcalc-cli.exe's standard input as the calculator reads it: a pipe or a file byte for
// byte, with no text-mode translation of line ends or Ctrl+Z; a console as the characters
// typed, in UTF-8, whatever the console's code page.
#include <windows.h>

#include <streambuf>
#include <string>

namespace machcalc::cli {

class StandardInputBuffer final : public std::streambuf {
public:
    explicit StandardInputBuffer(HANDLE handle);

protected:
    int_type underflow() override;

private:
    void read_from_console();
    void read_bytes();

    HANDLE handle_;
    bool console_;
    bool ended_ = false;
    std::string buffer_;
    // A character beyond the basic plane whose second half the next read brings.
    std::wstring pending_;
};

}  // namespace machcalc::cli
