#pragma once
// A request as what a user does in the window: the page's tab, radio buttons clicked,
// texts typed into boxes (each box then left), a material picked, and last the click on
// a compute button; and what the window shows then.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "window/catalogue.h"

namespace machcalc::cli {

struct WindowRequest {
    int page = 0;
    std::vector<Control> clicked;                        // radio buttons, in this order
    std::vector<std::pair<Control, std::string>> typed;  // box and text, each box left after typing
    std::optional<std::pair<Control, int>> picked;       // material box and list position
    Control compute_button = Control::长方体计算按钮;
    Control result_label = Control::长方体重量标签;
};

struct WindowAnswer {
    enum class Kind { Line, Notice, None };
    Kind kind;
    std::string text;  // the result line or the notice; empty for None
};

// Carries the request out on a fresh in-memory window, as created at start.
WindowAnswer carry_out(const WindowRequest& request);

}  // namespace machcalc::cli
