#pragma once
// How the command line's reasons are written: names and values in ASCII double quotes,
// and a line's or row's number before what is wrong with it.
#include <string>
#include <string_view>

namespace machcalc::cli {

// The pieces one after the other. Appended in place: GCC 12 sees a false overlap in
// "literal" + std::string at -O3.
template <class... Pieces>
std::string concat(const Pieces&... pieces) {
    std::string joined;
    (joined.append(std::string_view(pieces)), ...);
    return joined;
}

inline std::string in_quotes(std::string_view text) { return concat("\"", text, "\""); }

inline std::string on_line(long number, std::string_view reason) {
    return concat("第", std::to_string(number), "行：", reason);
}

}  // namespace machcalc::cli
