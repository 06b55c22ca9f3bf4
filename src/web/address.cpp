#include "web/address.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>

#include <string>

#include "rules/window_state_text.h"
#include "web/web_window.h"

namespace machcalc::web {
namespace {

// A browser may refuse a write (WebKit allows 100 in 10 seconds and then throws a
// SecurityError): the address then keeps its last state, and nothing escapes. Script,
// because the program is built without C++ exceptions and could not catch it.
EM_JS(void, replace_fragment, (const char* state_utf8), {
    try {
        history.replaceState(null, "", "#" + UTF8ToString(state_utf8));
    } catch (refused) {
    }
});

// Typing writes at most this often; the last state once the typing pauses.
constexpr double kTypingWriteMilliseconds = 500;

const WebWindow* g_waiting_window = nullptr;  // a write put off while typing goes on
double g_last_write = -kTypingWriteMilliseconds;
long g_timer = 0;

std::string fragment() {
    const std::string hash = val::global("location")["hash"].as<std::string>();
    return hash.empty() ? hash : hash.substr(1);
}

void write_now(const WebWindow& window) {
    if (g_waiting_window) emscripten_clear_timeout(g_timer);
    g_waiting_window = nullptr;
    g_last_write = emscripten_get_now();
    const std::string state = window_state_text(window);
    if (state != fragment()) replace_fragment(state.c_str());
}

void write_waiting(void*) {
    if (g_waiting_window) write_now(*g_waiting_window);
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

void keep_in_address(const WebWindow& window, AddressWrite when) {
    const double since = emscripten_get_now() - g_last_write;
    if (when == AddressWrite::Now || since >= kTypingWriteMilliseconds) return write_now(window);
    if (g_waiting_window) return;
    g_waiting_window = &window;
    g_timer = emscripten_set_timeout(write_waiting, kTypingWriteMilliseconds - since, nullptr);
}

}  // namespace machcalc::web
