/*
 * Derives keyboard navigation from the control catalogue and one fixed Tab order. tab_stops
 * filters that order to a page's shown controls and folds each radio group into one stop.
 * next_stop walks those stops with the strip as position 0, and enter_press finds the compute
 * button Enter clicks. Shown and checked state come from the caller's queries, so stops reflect
 * the layout only as of the call.
 */
#include "rules/keyboard.h"

#include <algorithm>
#include <array>

#include "rules/radio_groups.h"

namespace machcalc {
namespace {

using enum Control;

// Covers every page at once; tab_stops keeps only the current page's shown controls, so a group's
// hidden inputs drop out.
constexpr std::array kTabOrder{
    // material page: the shape, then the inputs of whichever group is shown
    圆柱形单选框, 长方形单选框, 六角形单选框,
    长方形长度编辑框, 长方形宽度编辑框, 长方形料厚编辑框, 圆弧类型单选框无, 圆弧类型单选框2R, 圆弧类型单选框4R,
    长方形比重组合框, 长方形圆弧编辑框, 长方体计算按钮,
    圆柱直径编辑框, 圆柱长度编辑框, 圆柱比重组合框, 圆柱实心单选框, 圆柱空心单选框, 圆柱空心直径编辑框, 圆柱体计算按钮,
    六角对边编辑框, 六角长度编辑框, 六角比重组合框, 六角体计算按钮,
    // ramp-angle page
    直径编辑框, 刀具直径编辑框, 下刀深度编辑框, 按钮2,
    // triangle page: what to compute, what is known
    直角边长a单选框, 直角边长b单选框, 直角边长c单选框, 角度a单选框, 角度b单选框,
    直角边长a编辑框, 直角边长b编辑框, 直角边长c编辑框, 角度a编辑框, 角度b编辑框, 三角函数计算按钮,
    // about page
    编辑框3,
};

// A one-line box: typed into, and the home of a compute button's Enter.
bool is_entry(ControlKind kind) {
    return kind == ControlKind::EditBox || kind == ControlKind::DecimalBox || kind == ControlKind::MaterialBox;
}

// A button is its own target. An entry box uses the button in its own parent group, else the one
// placed directly in 选择夹 on its page. Other kinds get none.
std::optional<Control> compute_button_for(Control focused) {
    const ControlSpec& row = spec_of(focused);
    if (row.kind == ControlKind::Button) return focused;
    if (!is_entry(row.kind)) return std::nullopt;
    if (const auto in_group = compute_button_in(row.page, row.parent)) return in_group;
    return compute_button_in(row.page, Control::选择夹);
}

}  // namespace

bool selects_text_on_focus(Control id) { return is_entry(spec_of(id).kind); }

std::optional<Control> compute_button_in(int page, Control parent) {
    // The first matching catalogue row wins.
    for (const ControlSpec& row : catalogue())
        if (row.kind == ControlKind::Button && row.page == page && row.parent == parent) return row.id;
    return std::nullopt;
}

std::span<const Control> tab_order() { return kTabOrder; }

std::vector<Control> tab_stops(int page, const ControlQuery& shown, const ControlQuery& checked) {
    std::vector<Control> stops;
    for (Control id : tab_order()) {
        if (spec_of(id).page != page || !shown(id)) continue;
        // The first shown member of a group takes the stop. A later checked member replaces it
        // only while the stop's member is unchecked: with b checked and a not, a is pushed and
        // then b replaces it.
        const auto same_group = std::find_if(stops.begin(), stops.end(), [id](Control stop) { return in_same_radio_group(stop, id); });
        if (same_group == stops.end())
            stops.push_back(id);
        else if (checked(id) && !checked(*same_group))
            *same_group = id;
    }
    return stops;
}

std::optional<Control> first_control(int page, const ControlQuery& shown, const ControlQuery& checked) {
    const std::vector<Control> stops = tab_stops(page, shown, checked);
    if (stops.empty()) return std::nullopt;
    return stops.front();
}

FocusTarget next_stop(std::span<const Control> stops, std::optional<Control> focused, bool backwards, TabEnds ends) {
    // Positions in the walk: 0 the strip, i + 1 the stop stops[i].
    const std::size_t count = stops.size() + 1;
    // Stays 0, the strip, when nothing is focused or the focused control matches no stop.
    std::size_t at = 0;
    // A result is never a stop. Forward it goes to the first stop (the strip when there are none),
    // backward to the strip.
    if (focused && shows_result(*focused)) {
        if (!backwards) return stops.empty() ? FocusTarget::strip() : FocusTarget::on(stops.front());
        return FocusTarget::strip();
    }
    if (focused)
        for (std::size_t i = 0; i < stops.size(); ++i)
            if (stops[i] == *focused || in_same_radio_group(stops[i], *focused)) at = i + 1;
    // With three stops count is 4. Forward from stops[2], at is 3 and at+1 equals count, so Leave
    // exits and Wrap gives (3+1)%4 = 0, the strip. Backward from the strip, Wrap gives 3.
    const bool past_an_end = backwards ? at == 0 : at + 1 == count;
    if (past_an_end && ends == TabEnds::Leave) return FocusTarget::out_of_window();
    const std::size_t next = (at + (backwards ? count - 1 : 1)) % count;
    return next == 0 ? FocusTarget::strip() : FocusTarget::on(stops[next - 1]);
}

std::optional<EnterPress> enter_press(Control focused) {
    const std::optional<Control> button = compute_button_for(focused);
    if (!button) return std::nullopt;
    const bool decimal_box = spec_of(focused).kind == ControlKind::DecimalBox;
    // Only a decimal box is made whole before the click; other entry boxes keep their text.
    return EnterPress{decimal_box ? std::optional(focused) : std::nullopt, *button};
}

}  // namespace machcalc
