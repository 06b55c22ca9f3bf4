#include "cli/windows_output.h"

#include <algorithm>
#include <string>

#include "cli/windows_console.h"
#include "utf16/utf16.h"

namespace machcalc::cli {

namespace {

// Windows 7's console fails a WriteConsoleW whose text does not fit its 64 KB shared heap.
constexpr std::size_t console_piece = 8192;

}  // namespace

StandardHandleOutput::StandardHandleOutput(HANDLE handle) : handle_(handle), console_(is_console(handle)) {}

// Each call goes out at once, unbuffered: a script that writes a request and waits for its
// answer through a pipe gets it.
void StandardHandleOutput::write(std::string_view utf8) {
    if (console_) {
        write_to_console(utf8);
    } else {
        write_bytes(utf8);
    }
    written_ = true;
}

void StandardHandleOutput::write_to_console(std::string_view utf8) {
    std::wstring text = utf16(utf8);
    // A byte-order mark tells a file's readers its encoding; a console is given characters.
    if (!written_ && text.starts_with(L'\xFEFF')) text.erase(0, 1);
    std::wstring_view rest = text;
    while (!rest.empty()) {
        std::size_t size = std::min(rest.size(), console_piece);
        if (size < rest.size() && is_high_surrogate(rest[size - 1])) --size;
        DWORD written = 0;
        if (!WriteConsoleW(handle_, rest.data(), static_cast<DWORD>(size), &written, nullptr) || written == 0) return;
        rest.remove_prefix(written);
    }
}

void StandardHandleOutput::write_bytes(std::string_view utf8) {
    while (!utf8.empty()) {
        DWORD written = 0;
        if (!WriteFile(handle_, utf8.data(), static_cast<DWORD>(utf8.size()), &written, nullptr) || written == 0) return;
        utf8.remove_prefix(written);
    }
}

}  // namespace machcalc::cli
