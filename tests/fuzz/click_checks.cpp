/*
 * Checks what one compute click may do. It takes a snapshot of every catalogue control, the window
 * size, the page and the count of opened windows before and after the click, then compares the
 * two. A click must do exactly one of three things: show a single notice of the calculation's own
 * and change nothing else, write only its result label with a line of the calculation's form, or
 * change nothing at all. check_click clicks twice on the same window and requires both outcomes to
 * match.
 */
#include "click_checks.h"

#include <string>
#include <vector>

#include "fuzz_check.h"
#include "support/system_notices.h"

namespace machcalc::fuzz {
namespace {

// One control's observable state. The defaulted == compares every field, so a change in text,
// selection, check, visibility or geometry all count as changes.
struct ControlState {
    std::string text;
    int selection;
    bool checked, visible;
    int top, height;
    bool operator==(const ControlState&) const = default;
};

// All that a handler can change in the window, notices aside.
struct WindowState {
    std::vector<ControlState> controls;  // by catalogue row
    WindowSize size;
    int page;
    std::size_t opened_windows;
    bool operator==(const WindowState&) const = default;
};

// Controls are pushed in catalogue order, and click later indexes this vector by the label's
// Control value cast to an index.
WindowState state_of(const InMemoryWindow& window) {
    WindowState state{{}, window.window_size(), window.current_page(), window.opened_windows().size()};
    state.controls.reserve(catalogue().size());
    for (const ControlSpec& row : catalogue())
        state.controls.push_back({window.text(row.id), window.list_selection(row.id), window.checked(row.id),
                                  window.visible(row.id), window.top(row.id), window.height(row.id)});
    return state;
}

struct Outcome {
    std::vector<std::string> notices;
    std::string line;
    bool operator==(const Outcome&) const = default;
};

Outcome click(InMemoryWindow& window, const testing::ComputeButton& compute) {
    // Notices pile up in the window, so only those past this count belong to this click. The
    // second click in check_click likewise sees only its own.
    const std::size_t shown_before = window.notices().size();
    const WindowState before = state_of(window);
    window.click(compute.button);
    const WindowState after = state_of(window);
    const std::vector<std::string> notices(window.notices().begin() + static_cast<std::ptrdiff_t>(shown_before),
                                           window.notices().end());
    const std::string& line = window.text(compute.label);

    require(after.opened_windows == before.opened_windows, "a compute button opened a window");
    require(notices.size() <= 1, "a click showed more than one notice", notices.empty() ? "" : notices.back());
    if (notices.size() == 1) {
        require(window.notice_captions().back() == testing::kSystemNoticeCaption, "a notice's caption",
                window.notice_captions().back());
        require(testing::is_system_notice(notices[0], compute.calculation),
                "a notice that is not one of the calculation's", notices[0]);
        // A notice must leave everything as it was, the result label included.
        require(after == before, "a click showed a notice and changed the window too", notices[0]);
        return {notices, line};
    }

    // This is the before snapshot with only the result label's text replaced, so any other change
    // makes the comparison fail.
    WindowState only_the_line = before;
    only_the_line.controls[static_cast<std::size_t>(compute.label)].text = line;
    require(after == only_the_line, "a click changed more than its result label", line);
    // An unchanged label means the click had no effect, so there is no line form to check.
    if (after == before) return {notices, line};
    const testing::LineForm* form = testing::line_form(compute, window);
    require(form && testing::is_result_line(line, *form), "a result label holds no result line of its form", line);
    return {notices, line};
}

}  // namespace

void check_click(InMemoryWindow& window, const testing::ComputeButton& compute) {
    const Outcome first = click(window, compute);
    const Outcome second = click(window, compute);
    require(second == first, "the same entries gave another outcome", second.line);
}

}  // namespace machcalc::fuzz
