// The page's entry points: the page's script starts the window once the module has
// loaded (or, after a failed start, a fresh module builds it) and passes on the events
// of the document, which the window handles here.
#include <emscripten/bind.h>

#include <memory>

#include "web/events.h"
#include "web/web_window.h"

namespace {

std::unique_ptr<machcalc::web::WebWindow> g_window;

void start_window(machcalc::web::Adoption adoption) {
    g_window = std::make_unique<machcalc::web::WebWindow>(adoption);
    machcalc::web::start(*g_window);
}

void start() { start_window(machcalc::web::Adoption::Compare); }

// In a fresh module, after start() failed in another: without C++ exceptions nothing
// inside the program could catch what went wrong while it took the window over.
void start_built() { start_window(machcalc::web::Adoption::Build); }

void handle(emscripten::val event) {
    if (g_window) machcalc::web::handle_event(*g_window, event);
}

}  // namespace

EMSCRIPTEN_BINDINGS(machcalc) {
    emscripten::function("start", &start);
    emscripten::function("startBuilt", &start_built);
    emscripten::function("handleEvent", &handle);
}
