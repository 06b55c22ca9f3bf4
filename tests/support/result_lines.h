#pragma once
// What a compute button writes when its calculation succeeds: one line in its result
// label, prefix + number_text(value) + suffix, the value rounded to the line's places.
#include <cmath>
#include <string_view>

#include "entry/number_reading.h"
#include "entry/number_text.h"
#include "entry/rounding.h"
#include "window/toolkit.h"
#include "support/system_notices.h"

namespace machcalc::testing {

struct LineForm {
    std::string_view prefix;
    std::string_view suffix;
    int places;
};

struct ComputeButton {
    Calculation calculation;
    Control button;
    Control label;
};

inline constexpr ComputeButton kComputeButtons[] = {
    {kCylinder, Control::圆柱体计算按钮, Control::圆柱体重量标签},
    {kBlock, Control::长方体计算按钮, Control::长方体重量标签},
    {kHexagon, Control::六角体计算按钮, Control::六角体重量标签},
    {kRamp, Control::按钮2, Control::倾斜角度标签},
    {kTriangle, Control::三角函数计算按钮, Control::三角函数计算标签},
};

inline constexpr LineForm kWeightLine{"材料重量= ", " (kg)", 3};
inline constexpr LineForm kRampLine{"倾斜角度 = ", " °", 4};

struct TriangleTarget {
    Control button;
    LineForm line;
};
inline constexpr TriangleTarget kTriangleTargets[] = {
    {Control::直角边长a单选框, {"直角边长α= ", " (mm)", 3}},
    {Control::直角边长b单选框, {"直角边长b= ", " (mm)", 3}},
    {Control::直角边长c单选框, {"直角边长c= ", " (mm)", 3}},
    {Control::角度a单选框, {"角度α= ", " °", 3}},
    {Control::角度b单选框, {"角度β= ", " °", 3}},
};

// The form of the line the button can write in the window's present state, or nullptr
// where it can write none: the triangle page with no target chosen.
inline const LineForm* line_form(const ComputeButton& compute, const Toolkit& window) {
    if (compute.calculation == kRamp) return &kRampLine;
    if (compute.calculation != kTriangle) return &kWeightLine;
    for (const TriangleTarget& target : kTriangleTargets)
        if (window.checked(target.button)) return &target.line;
    return nullptr;
}

// True when the line is prefix + number_text(v) + suffix for a finite single v with no
// more decimals than the form's places.
inline bool is_result_line(std::string_view line, const LineForm& form) {
    if (line.size() < form.prefix.size() + form.suffix.size() || !line.starts_with(form.prefix) ||
        !line.ends_with(form.suffix))
        return false;
    const std::string_view number =
        line.substr(form.prefix.size(), line.size() - form.prefix.size() - form.suffix.size());
    const float value = to_single(text_to_number(number));
    if (!std::isfinite(value) || number_text(value) != number) return false;
    const std::size_t point = number.find('.');
    const bool scientific = number.find('e') != std::string_view::npos;
    return scientific || point == std::string_view::npos ||
           number.size() - point - 1 <= static_cast<std::size_t>(form.places);
}

}  // namespace machcalc::testing
