// The page's entry points: the page's script starts the window once the module has
// loaded and passes on the events of the document, which the window handles here.
#include <emscripten/bind.h>

#include <memory>

#include "web/events.h"
#include "web/web_window.h"

namespace {

std::unique_ptr<machcalc::web::WebWindow> g_window;

void start() {
    g_window = std::make_unique<machcalc::web::WebWindow>();
    machcalc::web::start(*g_window);
}

void handle(emscripten::val event) {
    if (g_window) machcalc::web::handle_event(*g_window, event);
}

}  // namespace

EMSCRIPTEN_BINDINGS(machcalc) {
    emscripten::function("start", &start);
    emscripten::function("handleEvent", &handle);
}
