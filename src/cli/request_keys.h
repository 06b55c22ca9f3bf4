#pragma once
// The keys of a request, shared by the request lines and the cut list's columns: each
// names a box, a radio group or the material, and its text becomes what the user does
// in the window. Reasons are in Chinese, as the window's notices are.
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "cli/window_request.h"

namespace machcalc::cli {

struct Field {
    std::string_view key;
    std::string_view value;
};

// The request, or why the window could not have received it.
using BuiltRequest = std::variant<WindowRequest, std::string>;

// A weight: the fields include "shape" (cylinder, block or hexagon) and that shape's keys.
BuiltRequest weight_request(std::span<const Field> fields);
BuiltRequest ramp_request(std::span<const Field> fields);
BuiltRequest triangle_request(std::span<const Field> fields);

// Every key a weight request may have, "shape" first.
std::span<const std::string_view> weight_keys();

}  // namespace machcalc::cli
