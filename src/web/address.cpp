#include "web/address.h"

#include <string>

#include "rules/window_state_text.h"
#include "web/web_window.h"

namespace machcalc::web {
namespace {

std::string fragment() {
    const std::string hash = val::global("location")["hash"].as<std::string>();
    return hash.empty() ? hash : hash.substr(1);
}

}  // namespace

std::optional<int> restore_from_address(WebWindow& window) {
    const MaterialEntry material{[&window](Control box, int position) { window.pick(box, position); },
                                 [&window](Control box, std::string_view text) { window.type(box, text); }};
    return restore_window_state(window, material, fragment());
}

void follow_address(const WebWindow& window) {
    if (fragment() != window_state_text(window)) val::global("location").call<void>("reload");
}

void keep_in_address(const WebWindow& window) {
    const std::string state = window_state_text(window);
    if (state == fragment()) return;
    val::global("history").call<void>("replaceState", val::null(), std::string(""), "#" + state);
}

}  // namespace machcalc::web
