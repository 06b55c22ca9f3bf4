#include "cli/windows_input.h"

#include <algorithm>
#include <array>

#include "cli/windows_console.h"
#include "utf16/utf16.h"

namespace machcalc::cli {

namespace {

constexpr DWORD read_size = 65536;
// What a console user types to end the input, as the C runtime reads it.
constexpr wchar_t end_of_input = L'\x1A';

}  // namespace

StandardInputBuffer::StandardInputBuffer(HANDLE handle) : handle_(handle), console_(is_console(handle)) {}

StandardInputBuffer::int_type StandardInputBuffer::underflow() {
    while (gptr() == egptr() && !ended_) {
        if (console_) {
            read_from_console();
        } else {
            read_bytes();
        }
        setg(buffer_.data(), buffer_.data(), buffer_.data() + buffer_.size());
    }
    return gptr() == egptr() ? traits_type::eof() : traits_type::to_int_type(*gptr());
}

void StandardInputBuffer::read_bytes() {
    buffer_.resize(read_size);
    DWORD read = 0;
    // A pipe whose writer has gone fails with ERROR_BROKEN_PIPE: that is its end too.
    if (!ReadFile(handle_, buffer_.data(), read_size, &read, nullptr) || read == 0) ended_ = true;
    buffer_.resize(read);
}

void StandardInputBuffer::read_from_console() {
    std::array<wchar_t, 4096> typed{};
    DWORD read = 0;
    if (!ReadConsoleW(handle_, typed.data(), static_cast<DWORD>(typed.size()), &read, nullptr) || read == 0) {
        ended_ = true;
        buffer_.clear();
        return;
    }
    std::wstring text = pending_ + std::wstring(typed.data(), read);
    pending_.clear();
    if (const auto end = text.find(end_of_input); end != std::wstring::npos) {
        text.erase(end);
        ended_ = true;
    } else if (is_high_surrogate(text.back())) {
        pending_ = text.back();
        text.pop_back();
    }
    // Enter gives "\r\n"; the lines are the calculator's, not the console's.
    std::erase(text, L'\r');
    buffer_ = utf8(text);
}

}  // namespace machcalc::cli
