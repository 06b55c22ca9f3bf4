/*
 * Runs the command line. read_options turns the arguments into Options; then run prints help or
 * the version, answers a cut list, or answers request lines. Request lines are answered while they
 * are read, from standard input or a file, but a cut list is read whole before answer_cut_list
 * sees it. Every path returns 0 only when all went well. It returns 2 after an argument mistake, a
 * read failure or any answer that was an error.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "cli/cli.h"
#include "cli/cut_list.h"
#include "cli/help_text.h"
#include "cli/release.h"
#include "cli/reason_text.h"
#include "cli/request_lines.h"

namespace machcalc::cli {
namespace {

constexpr int kAnswered = 0;
// Also the status fail returns, so a bad argument or unreadable input exits the same way as an
// error answer.
constexpr int kNotAllAnswered = 2;

// What the arguments ask for; a file of "-" or none is standard input.
struct Options {
    bool help = false;
    bool version = false;
    bool cut_list = false;
    std::optional<std::string> file;
    std::optional<std::string> mistake;  // why the arguments cannot be followed
};

Options read_options(std::span<const std::string> arguments) {
    Options options;
    // Stops at the first mistake, which then outweighs --help: "--help --x" fails with an unknown
    // option.
    for (std::size_t i = 0; i < arguments.size() && !options.mistake; ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "--cut-list") {
            if (options.cut_list) options.mistake = "\"--cut-list\"给出了两次";
            options.cut_list = true;
        } else if (argument.starts_with("-") && argument != "-") {
            options.mistake = concat("未知的选项", in_quotes(argument));
        } else if (options.file) {
            options.mistake = concat("多余的参数", in_quotes(argument));
        } else {
            options.file = argument;
        }
    }
    // A cut list from standard input must still be named "-", so "--cut-list" alone is a mistake.
    if (!options.mistake && options.cut_list && !options.file) options.mistake = "\"--cut-list\"后缺少CSV文件名";
    return options;
}

// File names come in UTF-8; the path converts them to the system's own form.
std::filesystem::path path_of(const std::string& utf8) { return std::u8string(utf8.begin(), utf8.end()); }

bool is_standard_input(const std::optional<std::string>& file) { return !file || *file == "-"; }

int fail(Output& errors, const std::string& reason) {
    errors.write(concat("machcalc-cli：", reason, "\n"));
    return kNotAllAnswered;
}

std::string cannot_read(const std::string& file) { return concat("无法读取文件", in_quotes(file)); }

std::optional<std::ifstream> open_file(const std::string& file) {
    std::error_code ignored;
    // A directory is refused here as unreadable. An error from the check itself is ignored, and
    // the open below decides.
    if (std::filesystem::is_directory(path_of(file), ignored)) return std::nullopt;
    // Opened in binary, so carriage returns reach the line reader, which takes them off itself.
    std::ifstream stream(path_of(file), std::ios::binary);
    if (!stream) return std::nullopt;
    return stream;
}

int answer_requests(const Options& options, std::istream& standard_input, Output& output, Output& errors) {
    if (is_standard_input(options.file)) {
        const bool no_error = answer_request_lines(standard_input, output);
        // Only bad() counts as a failure, since reaching the end of input sets fail and eof as the
        // normal way out of the loop. Answers already written stay written.
        if (standard_input.bad()) return fail(errors, "读取标准输入时出错");
        return no_error ? kAnswered : kNotAllAnswered;
    }
    std::optional<std::ifstream> file = open_file(*options.file);
    if (!file) return fail(errors, cannot_read(*options.file));
    const bool no_error = answer_request_lines(*file, output);
    if (file->bad()) return fail(errors, cannot_read(*options.file));
    return no_error ? kAnswered : kNotAllAnswered;
}

int answer_cut_list(const Options& options, std::istream& standard_input, Output& output, Output& errors) {
    std::string text;
    // The name the cut list's reasons use when the text comes from standard input.
    std::string name = "标准输入";
    if (is_standard_input(options.file)) {
        text.assign(std::istreambuf_iterator<char>(standard_input), {});
        if (standard_input.bad()) return fail(errors, "读取标准输入时出错");
    } else {
        name = *options.file;
        std::optional<std::ifstream> file = open_file(name);
        if (!file) return fail(errors, cannot_read(name));
        text.assign(std::istreambuf_iterator<char>(*file), {});
        if (file->bad()) return fail(errors, cannot_read(name));
    }
    return answer_cut_list(text, name, output, errors) ? kAnswered : kNotAllAnswered;
}

}  // namespace

int run(std::span<const std::string> arguments, std::istream& standard_input, Output& standard_output,
        Output& standard_error) {
    const Options options = read_options(arguments);
    if (options.mistake) return fail(standard_error, concat(*options.mistake, "（见 machcalc-cli --help）"));
    if (options.help || options.version) {
        // Help wins when both are given.
        standard_output.write(options.help ? kHelpText : kVersionText);
        return kAnswered;
    }
    if (options.cut_list) return answer_cut_list(options, standard_input, standard_output, standard_error);
    return answer_requests(options, standard_input, standard_output, standard_error);
}

}  // namespace machcalc::cli
