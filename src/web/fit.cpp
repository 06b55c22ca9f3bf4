#include "web/fit.h"

#include <algorithm>
#include <string>

#include "web/web_window.h"

namespace machcalc::web {
namespace {

constexpr double kMargin = 8;  // CSS pixels kept free at each side of a scaled window

double viewport(const char* dimension) { return document()["documentElement"][dimension].as<double>(); }

std::string scale_text(double scale) { return "scale(" + std::to_string(scale) + ")"; }

// A dialog is centred on the viewport by its own middle, which scaling keeps in place.
constexpr const char* kCentred = "translate(-50%, -50%)";

}  // namespace

void fit_window(const WebWindow& window) {
    val box = window.window_box();
    val holder = box["parentNode"];
    const double scale = std::min(1.0, (viewport("clientWidth") - 2 * kMargin) / window.width());
    set_style(box, "width", px(window.width()));
    set_style(box, "height", px(window.height()));
    set_style(box, "transform", scale < 1 ? scale_text(scale) : "none");
    // The holder takes the scaled size, so that the page's layout sees no more than that.
    set_style(holder, "width", std::to_string(window.width() * scale) + "px");
    set_style(holder, "height", std::to_string(window.height() * scale) + "px");
}

void fit_dialog(val dialog) {
    set_style(dialog, "transform", kCentred);
    const double width = dialog["offsetWidth"].as<double>(), height = dialog["offsetHeight"].as<double>();
    if (width <= 0 || height <= 0) return;
    const double scale = std::min({1.0, (viewport("clientWidth") - 2 * kMargin) / width,
                                   (viewport("clientHeight") - 2 * kMargin) / height});
    if (scale < 1) set_style(dialog, "transform", std::string(kCentred) + " " + scale_text(scale));
}

}  // namespace machcalc::web
