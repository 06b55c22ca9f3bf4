// The window's elements as written into the page stand as the window stands after its
// creation handler: the same texts, choices, visibility, places and size as the
// in-memory window shows.
#include <gtest/gtest.h>

#include "in_memory/in_memory_window.h"
#include "rules/window_rules.h"
#include "web_markup/window_markup.h"

namespace machcalc::web {
namespace {

// Depth-first search, parent before children, for the first element whose id attribute equals
// `id`. It returns nullptr when none matches. The pointer points into root's tree.
const Element* find(const Element& root, const std::string& id) {
    if (const std::string* own = root.attribute("id"); own && *own == id) return &root;
    for (const Element& child : root.children)
        if (const Element* found = find(child, id)) return found;
    return nullptr;
}

// The oracle is an in-memory window after the same creation handler. Every other catalogue row
// must have both its wrapping box and its own element. Hidden, top and height are read from the
// box and compared with the oracle's visibility and place; texts, checks and list selections are
// read through the markup.
TEST(WindowMarkupTest, StandsAsTheWindowAfterItsCreationHandler) {
    InMemoryWindow expected;
    on_main_window_created(expected);
    const WindowMarkup markup;
    const Element& window = markup.window();
    for (const ControlSpec& row : catalogue()) {
        if (row.id == Control::选择夹) continue;
        SCOPED_TRACE(std::string(row.name));
        const Element* box = find(window, box_id(row.id));
        ASSERT_NE(box, nullptr);
        ASSERT_NE(find(window, element_id(row.id)), nullptr);
        EXPECT_EQ(markup.text(row.id), expected.text(row.id));
        EXPECT_EQ(markup.checked(row.id), expected.checked(row.id));
        EXPECT_EQ(markup.list_selection(row.id), expected.list_selection(row.id));
        EXPECT_EQ(box->has("hidden"), !expected.visible(row.id));
        EXPECT_EQ(box->geometry->y, expected.top(row.id));
        EXPECT_EQ(box->geometry->height, expected.height(row.id));
    }
    // The markup holds only the client area. The window's outer size adds kBorder on each side in
    // both directions, and the title bar once to the height.
    const Geometry& client = *find(window, std::string(kClientId))->geometry;
    EXPECT_EQ(*client.width + 2 * kBorder, expected.window_size().width);
    EXPECT_EQ(*client.height + kTitleBarHeight + 2 * kBorder, expected.window_size().height);
}

// Four pages: only page 0 lacks the hidden attribute, and only its tab says aria-selected "true";
// the other tabs say "false".
TEST(WindowMarkupTest, OnlyTheFirstPageShowsAndItsTabIsTheSelectedOne) {
    const WindowMarkup markup;
    for (int page = 0; page < 4; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(find(markup.window(), panel_id(page))->has("hidden"), page != 0);
        EXPECT_EQ(*find(markup.window(), tab_id(page))->attribute("aria-selected"), page == 0 ? "true" : "false");
    }
}

}  // namespace
}  // namespace machcalc::web
