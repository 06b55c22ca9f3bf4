#pragma once
// The pages of the tab control, and turning them: the page a page key leads to, and what
// a page shown does after the tab control has made it current.
#include <optional>
#include <span>
#include <string_view>

#include "rules/keyboard.h"
#include "window/toolkit.h"

namespace machcalc {

struct WindowSizeRule {
    int width, height;
};

// One row per page, in the tab control's order: everything about a page that is not in
// the control catalogue (its first focus, Tab order and compute buttons come from there).
struct PageSpec {
    std::string_view title;         // its tab's caption
    std::string_view address_name;  // the page in the web page's address
    // The window's outer size while the page shows; none: the size of the shape the
    // material page shows (window_rules.cpp).
    std::optional<WindowSizeRule> size;
};

inline constexpr PageSpec kPages[] = {
    {"材料重量", "weight", std::nullopt},
    {"UG螺旋下刀角度", "ramp", WindowSizeRule{370, 230}},
    {"三角函数", "triangle", WindowSizeRule{615, 580}},
    {"关于", "about", WindowSizeRule{560, 250}},
};

std::span<const PageSpec> pages();
int page_count();

// The page step pages on from the page (+1 the next, -1 the previous), going round.
int stepped_page(int page, int step);

// How a page came to be shown: by a page key (Ctrl+Tab, Ctrl+PgDn, Alt+PgDn on the web
// page, ...), by the arrow keys, Home or End on the tab strip, or by a pointer on a tab.
enum class PageShownBy { Key, StripKey, Pointer };

// How the window is laid out: as a desktop window, or for fingers on a phone or tablet,
// where a text box that takes the focus raises the on-screen keyboard over the page.
enum class Layout { Desktop, Touch };

// Runs once the tab control shows the page: the page-size rule, then the focus. A page
// key or a pointer gives the focus to the page's first control (the strip where it has
// none); the strip's own keys leave it on the strip, so that they can turn on. In the
// touch layout a pointer leaves it on the tab it chose too: the user came to see the
// page, and a box in focus would hide half of it under the keyboard.
FocusTarget on_page_shown(Toolkit& toolkit, PageShownBy by, Layout layout, const ControlQuery& shown,
                          const ControlQuery& checked);

}  // namespace machcalc
