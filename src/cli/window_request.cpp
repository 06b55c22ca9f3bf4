/*
 * Replays a WindowRequest on a new InMemoryWindow after the start-up rules, so no request sees
 * another's state. It then reads back what the compute click shows.
 */
#include "cli/window_request.h"

#include "in_memory/in_memory_window.h"
#include "rules/window_rules.h"

namespace machcalc::cli {

WindowAnswer carry_out(const WindowRequest& request) {
    InMemoryWindow window;
    on_main_window_created(window);
    if (request.page != 0) window.click_tab(request.page);
    for (const Control radio : request.clicked) window.click(radio);
    for (const auto& [box, text] : request.typed) window.type_and_leave(box, text);
    if (request.picked) window.pick(request.picked->first, request.picked->second);

    // The label's text before the click, so a click that leaves it unchanged is answered None
    // rather than with a stale line.
    const std::string before = window.text(request.result_label);
    window.click(request.compute_button);

    // A notice outranks the result, and only the first notice is returned.
    if (!window.notices().empty()) return {WindowAnswer::Kind::Notice, window.notices().front()};
    std::string after = window.text(request.result_label);
    if (after == before) return {WindowAnswer::Kind::None, {}};
    return {WindowAnswer::Kind::Line, std::move(after)};
}

}  // namespace machcalc::cli
