/*
 * Turns the fuzz input's text into a window set up for one click. The first line is read as
 * settings, one character at a time, and each further line is typed into the next entry box.
 * Settings hands out characters strictly in order, so set_up_window must read the settings in the
 * fixed order the header gives; reading one out of turn would shift every later setting.
 */
#include "window_input.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>

namespace machcalc::fuzz {
namespace {

using enum Control;

class Settings {
public:
    explicit Settings(std::string_view line) : line_(line) {}

    // The next setting, 0 .. choices - 1.
    int next(int choices) {
        // Past the end of the line a setting reads as '0'. The unsigned cast turns characters
        // below '0' into large values: '/' becomes 255, which gives 0 with 3 choices.
        const char c = position_ < line_.size() ? line_[position_] : '0';
        ++position_;
        return static_cast<unsigned char>(c - '0') % choices;
    }

private:
    std::string_view line_;
    std::size_t position_ = 0;
};

// Checks the chosen button of a group, or none of them for choice 0.
void check_one_of(InMemoryWindow& window, std::initializer_list<Control> group, int choice) {
    if (choice > 0) window.set_checked(group.begin()[choice - 1]);
}

bool is_entry_box(ControlKind kind) {
    return kind == ControlKind::EditBox || kind == ControlKind::DecimalBox || kind == ControlKind::MaterialBox;
}

}  // namespace

std::vector<std::string_view> lines_of(std::string_view input) {
    std::vector<std::string_view> lines;
    // Using start <= size keeps the empty line after a trailing newline, so "a\n" gives "a" and
    // "".
    for (std::size_t start = 0; start <= input.size();) {
        const std::size_t end = std::min(input.find('\n', start), input.size());
        lines.push_back(input.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

const testing::ComputeButton& set_up_window(std::string_view input, InMemoryWindow& window) {
    const std::vector<std::string_view> lines = lines_of(input);
    Settings settings(lines.front());
    const auto& compute = testing::kComputeButtons[settings.next(std::size(testing::kComputeButtons))];
    check_one_of(window, {圆柱实心单选框, 圆柱空心单选框}, settings.next(3));
    check_one_of(window, {圆弧类型单选框无, 圆弧类型单选框2R, 圆弧类型单选框4R}, settings.next(4));
    check_one_of(window, {直角边长a单选框, 直角边长b单选框, 直角边长c单选框, 角度a单选框, 角度b单选框},
                 settings.next(6));

    std::size_t line = 1;
    for (const ControlSpec& row : catalogue()) {
        if (!is_entry_box(row.kind)) continue;
        const std::string text(line < lines.size() ? lines[line] : std::string_view{});
        // The line index advances for every entry box, even a material box whose item is picked,
        // so later boxes still receive their own lines.
        ++line;
        const int selection = row.kind == ControlKind::MaterialBox ? settings.next(6) - 1 : -1;
        if (selection >= 0) {
            window.pick(row.id, selection);
        } else {
            window.type(row.id, text);
        }
    }
    return compute;
}

}  // namespace machcalc::fuzz
