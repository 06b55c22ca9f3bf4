/*
 * Turns pages round the kPages table. After the tab control shows a page, it applies the size rule
 * and picks where the focus goes.
 */
#include "rules/pages.h"

#include <iterator>

#include "rules/window_rules.h"

namespace machcalc {

std::span<const PageSpec> pages() { return kPages; }

int page_count() { return static_cast<int>(std::size(kPages)); }

int stepped_page(int page, int step) {
    const int count = page_count();
    // The second modulo keeps the result non-negative: with four pages, page 0 and step -1 give
    // ((-1)%4+4)%4 = 3.
    return ((page + step) % count + count) % count;
}

FocusTarget on_page_shown(Toolkit& toolkit, PageShownBy by, Layout layout, const ControlQuery& shown,
                          const ControlQuery& checked) {
    apply_page_size(toolkit);
    // The strip's own keys, and a pointer in the touch layout, leave the focus on the strip.
    if (by == PageShownBy::StripKey || (by == PageShownBy::Pointer && layout == Layout::Touch))
        return FocusTarget::strip();
    const auto first = first_control(toolkit.current_page(), shown, checked);
    return first ? FocusTarget::on(*first) : FocusTarget::strip();
}

}  // namespace machcalc
