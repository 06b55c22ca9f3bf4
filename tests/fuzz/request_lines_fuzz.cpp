// libFuzzer target over machcalc-cli's request lines: the input is a file of request
// lines, answered as the command line answers it. Whatever the bytes, the reader must
// not crash, and must give one answer per line that holds more than blanks, each one
// JSON object of one of the four kinds.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>

#include "cli/request_lines.h"
#include "fuzz_check.h"
#include "window_input.h"

namespace {

using machcalc::fuzz::require;

class KeptOutput : public machcalc::cli::Output {
public:
    void write(std::string_view utf8) override { text.append(utf8); }
    std::string text;
};

// The lines that are requests: a byte order mark before the first and a CR before each
// line's end are no part of them, and a line of nothing but blanks is none.
std::size_t requests_in(std::string_view input) {
    if (input.empty()) return 0;
    if (input.ends_with('\n')) input.remove_suffix(1);  // a final line end starts no line
    std::size_t requests = 0;
    bool first = true;
    for (std::string_view line : machcalc::fuzz::lines_of(input)) {
        if (first && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
        first = false;
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.find_first_not_of(" \t") != std::string_view::npos) ++requests;
    }
    return requests;
}

void check_answer(std::string_view answer) {
    const nlohmann::json parsed = nlohmann::json::parse(answer, nullptr, false);
    require(parsed.is_object() && parsed.size() == 1, "an answer is one JSON object with one key", answer);
    const std::string& key = parsed.begin().key();
    const nlohmann::json& value = parsed.begin().value();
    const bool known = ((key == "line" || key == "notice" || key == "error") && value.is_string() &&
                        !value.get_ref<const std::string&>().empty()) ||
                       (key == "none" && value == true);
    require(known, "an answer is a line, a notice, an error or none", answer);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::istringstream stream{std::string(input)};
    KeptOutput output;
    machcalc::cli::answer_request_lines(stream, output);

    std::string_view answers = output.text;
    require(answers.empty() || answers.ends_with('\n'), "every answer ends its line", answers);
    std::size_t count = 0;
    while (!answers.empty()) {
        const std::size_t end = answers.find('\n');
        check_answer(answers.substr(0, end));
        answers.remove_prefix(end + 1);
        ++count;
    }
    require(count == requests_in(input), "one answer per request line", output.text);
    return 0;
}
