/*
 * Checks page stepping and what a shown page does to the window's size and focus, on an in-memory
 * window started as the program starts it.
 */
#include "rules/pages.h"

#include <gtest/gtest.h>

#include "in_memory/in_memory_window.h"
#include "rules/window_rules.h"

namespace machcalc {
namespace {

TEST(PagesTest, PageKeysGoRoundThePagesTheTitlesName) {
    EXPECT_EQ(page_count(), 4);
    // Stepping wraps round the four pages: forward from page 3 gives 0, and back from page 0 gives
    // 3.
    const int steps[][3] = {{0, 1, 1}, {3, 1, 0}, {0, -1, 3}, {2, -1, 1}};
    for (const auto& [page, step, next] : steps) EXPECT_EQ(stepped_page(page, step), next) << page << " " << step;
}

TEST(PagesTest, APageShownIsSizedThenFocusedOnItsFirstControlUnlessTheStripsKeysOrATapShowedIt) {
    InMemoryWindow window;
    on_main_window_created(window);
    // A control counts as shown only while it sits on the current page and is visible.
    const ControlQuery shown = [&](Control id) { return spec_of(id).page == window.current_page() && window.visible(id); };
    const ControlQuery checked = [&](Control id) { return window.checked(id); };
    window.click_tab(1);
    // On the touch layout a pointer tap leaves focus on the strip, as the strip's keys do on both
    // layouts; every other row focuses 直径编辑框.
    const struct {
        PageShownBy by;
        Layout layout;
        FocusTarget focus;
    } rows[] = {
        {PageShownBy::Key, Layout::Desktop, FocusTarget::on(Control::直径编辑框)},
        {PageShownBy::Pointer, Layout::Desktop, FocusTarget::on(Control::直径编辑框)},
        {PageShownBy::StripKey, Layout::Desktop, FocusTarget::strip()},
        {PageShownBy::Key, Layout::Touch, FocusTarget::on(Control::直径编辑框)},
        {PageShownBy::Pointer, Layout::Touch, FocusTarget::strip()},
        {PageShownBy::StripKey, Layout::Touch, FocusTarget::strip()},
    };
    for (const auto& row : rows) {
        // Shrinking the window first makes each size check prove that on_page_shown itself resized
        // it to page 1's 370 by 230.
        window.set_window_size(1, 1);
        EXPECT_EQ(on_page_shown(window, row.by, row.layout, shown, checked), row.focus);
        EXPECT_EQ(window.window_size(), (WindowSize{370, 230}));
    }
}

}  // namespace
}  // namespace machcalc
