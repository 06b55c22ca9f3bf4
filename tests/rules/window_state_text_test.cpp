/*
 * Round-trips a window's state through the text window_state_text writes and restore_window_state
 * reads. StartedWindow begins as the program's window does, replays user steps and restores a
 * text, and state_of flattens what a user sees so that two windows can be compared. The tests
 * cover whole journeys, the exact written form, and how reading drops each pair that fails while
 * keeping the rest.
 */
#include "rules/window_state_text.h"

#include <gtest/gtest.h>

#include "in_memory/in_memory_window.h"
#include "rules/window_rules.h"
#include "support/widget_cases.h"

namespace machcalc {
namespace {

using enum Control;
using testing::EndToEndCase;
using testing::kDecimalPasteCases;
using testing::kEndToEndCases;
using testing::Step;
using testing::UserStep;

struct StartedWindow : InMemoryWindow {
    // Running the start-up rule in the constructor makes each window start as the program's window
    // does, before any step.
    StartedWindow() { on_main_window_created(*this); }

    void run(std::span<const UserStep> steps) {
        for (const UserStep& s : steps) {
            switch (s.step) {
                case Step::ClickTab: click_tab(s.number); break;
                case Step::Click: click(s.control); break;
                case Step::Type:
                // Both kinds of typing are replayed as typing and then leaving the box, so the
                // box's focus-loss rules run.
                case Step::TypeThroughInputMethod: type_and_leave(s.control, s.text); break;
                case Step::Pick: pick(s.control, s.number); break;
            }
        }
    }

    // Restores the text as the web page does at start, the page shown last.
    std::optional<int> restore(std::string_view text) {
        // restore_window_state fills a material box through these callbacks, either picking a list
        // position or typing text without leaving the box.
        const MaterialEntry material{[this](Control box, int position) { pick(box, position); },
                                     [this](Control box, std::string_view typed) { type(box, std::string(typed)); }};
        const auto page = restore_window_state(*this, material, text);
        // The page is shown only after every value is in place, and only when the text named a
        // page.
        if (page) click_tab(*page);
        return page;
    }
};

// Every control's state a user can see or change, results and the About box aside.
std::string state_of(const InMemoryWindow& w) {
    std::string state = "page " + std::to_string(w.current_page()) + "\n";
    for (const ControlSpec& row : catalogue()) {
        // Result labels and multi-line edits are left out, so windows are compared without their
        // results.
        if (shows_result(row.id) || row.kind == ControlKind::MultiLineEdit) continue;
        state += std::string(row.name) + " \"" + w.text(row.id) + "\" " + std::to_string(w.list_selection(row.id)) +
                 (w.checked(row.id) ? " checked" : "") + (w.visible(row.id) ? "" : " hidden") + "\n";
    }
    return state;
}

TEST(WindowStateTextTest, EveryUserJourneyComesBackWholeAndComputesTheSameLine) {
    for (const EndToEndCase& c : kEndToEndCases) {
        StartedWindow typed;
        typed.run(c.steps);
        const std::string text = window_state_text(typed);
        StartedWindow restored;
        restored.restore(text);
        EXPECT_EQ(state_of(restored), state_of(typed)) << c.name << ": " << text;
        // Restoring opens no diagram window.
        EXPECT_TRUE(restored.opened_windows().empty()) << c.name;
        // Clicking the journey's last control on the restored window must give the same result
        // line the original showed.
        restored.click(c.steps.back().control);
        EXPECT_EQ(restored.text(c.label), typed.text(c.label)) << c.name << ": " << text;
    }
}

TEST(WindowStateTextTest, HasTheDocumentedForm) {
    // A fresh window writes only the version, the page and the three choice keys; each row below
    // adds keys for what it changes.
    const struct {
        const char* name;
        std::function<void(StartedWindow&)> steps;
        std::string_view text;
    } rows[] = {
        {"at start", [](StartedWindow&) {}, "v=1&page=weight&shape=block&core=solid&arc=none"},
        {"block, 4R, picked",
         [](StartedWindow& w) {
             w.click(圆弧类型单选框4R);
             w.type_and_leave(长方形长度编辑框, "100");
             w.type_and_leave(长方形圆弧编辑框, "5");
             // The picked material is written as its name, percent-escaped.
             w.pick(长方形比重组合框, 2);
         },
         "v=1&page=weight&shape=block&core=solid&arc=4R&block.length=100&block.radius=5&"
         "block.material=%E9%93%9D"},
        {"hollow cylinder, typed density",
         [](StartedWindow& w) {
             w.click(圆柱形单选框);
             w.click(圆柱空心单选框);
             // The space inside "20 mm" is written as %20.
             w.type_and_leave(圆柱空心直径编辑框, "20 mm");
             // Typing into the material box without leaving it still writes the density as typed.
             w.type(圆柱比重组合框, "7.85");
         },
         "v=1&page=weight&shape=cylinder&core=hollow&arc=none&cylinder.bore=20%20mm&cylinder.density=7.85"},
        {"an overlong value left out",
         [](StartedWindow& w) {
             w.click(圆柱形单选框);
             w.click(圆柱空心单选框);
             // A value one character over kLongestValue is left out while the diameter after it is
             // still written.
             w.type_and_leave(圆柱空心直径编辑框, std::string(kLongestValue + 1, '2'));
             w.type_and_leave(圆柱直径编辑框, "50");
         },
         "v=1&page=weight&shape=cylinder&core=hollow&arc=none&cylinder.diameter=50"},
        {"hexagon, emptied", [](StartedWindow& w) { w.type(六角比重组合框, ""); },
         "v=1&page=weight&shape=block&core=solid&arc=none&hexagon.density="},
        {"triangle",
         [](StartedWindow& w) {
             // Page 2 is written as triangle, and checking 角度b单选框 adds find=beta.
             w.click_tab(2);
             w.click(角度b单选框);
             w.type_and_leave(直角边长a编辑框, "3");
         },
         "v=1&page=triangle&shape=block&core=solid&arc=none&find=beta&triangle.a=3"},
    };
    for (const auto& row : rows) {
        StartedWindow w;
        row.steps(w);
        EXPECT_EQ(window_state_text(w), row.text) << row.name;
    }
}

TEST(WindowStateTextTest, WhatDoesNotParseIsLeftOutAndTheRestRestored) {
    // overlong is one character over the limit; its substr(1) is exactly kLongestValue long and is
    // kept.
    const std::string overlong(kLongestValue + 1, '1');
    // A missing or other version restores nothing; otherwise a broken or unknown pair is dropped
    // alone and the pairs around it still apply, as width 7 after a bad length shows, and page
    // comes back only when it names a known page, as ramp does for page 1.
    const struct {
        const char* name;
        std::string text;
        std::optional<int> page;
        std::string length, width;  // 长方形长度编辑框 and 长方形宽度编辑框 after
    } rows[] = {
        {"empty", "", std::nullopt, "", ""},
        {"no version", "block.length=5", std::nullopt, "", ""},
        {"another version", "v=2&page=ramp&block.length=5", std::nullopt, "", ""},
        {"version only", "v=1", std::nullopt, "", ""},
        {"cut in a pair", "v=1&page=ramp&block.length=5&block.wid", 1, "5", ""},
        {"cut in an escape", "v=1&block.width=7&block.length=5%E", std::nullopt, "", "7"},
        {"cut in a character", "v=1&block.width=7&block.length=%E7%B4", std::nullopt, "", "7"},
        {"unknown keys and choices", "v=1&colour=red&page=garden&shape=sphere&block.length=5", std::nullopt, "5", ""},
        {"a bad escape", "v=1&block.length=%GG&block.width=7", std::nullopt, "", "7"},
        {"a control character", "v=1&block.length=1%0A2&block.width=7", std::nullopt, "", "7"},
        {"an overlong value", "v=1&block.length=" + overlong + "&block.width=7", std::nullopt, "", "7"},
        {"the longest value", "v=1&block.length=" + overlong.substr(1), std::nullopt, overlong.substr(1), ""},
        {"no equals sign", "v=1&block.length&block.width=7", std::nullopt, "", "7"},
    };
    for (const auto& row : rows) {
        StartedWindow w;
        // restore returns the page it showed, or nullopt when the text named none.
        EXPECT_EQ(w.restore(row.text), row.page) << row.name;
        EXPECT_EQ(w.text(长方形长度编辑框), row.length) << row.name;
        EXPECT_EQ(w.text(长方形宽度编辑框), row.width) << row.name;
    }
}

TEST(WindowStateTextTest, ADecimalBoxIsRestoredAsPastedAndLeft) {
    for (const auto& c : kDecimalPasteCases) {
        StartedWindow w;
        w.restore("v=1&block.length=" + std::string(c.typed));
        // A restored decimal box holds the text a paste of the same value leaves once the box
        // loses focus.
        EXPECT_EQ(w.text(长方形长度编辑框), c.after_focus_loss) << c.name;
    }
}

TEST(WindowStateTextTest, ARestoredChoiceLaysTheWindowOutAndOpensNothing) {
    StartedWindow w;
    // Restoring arc=4R checks that button and shows its radius box, yet shows no notice and opens
    // no window.
    w.restore("v=1&shape=block&arc=4R");
    EXPECT_TRUE(w.checked(圆弧类型单选框4R));
    EXPECT_FALSE(w.checked(圆弧类型单选框无));
    EXPECT_TRUE(w.visible(长方形圆弧编辑框));
    EXPECT_TRUE(w.opened_windows().empty());
    EXPECT_TRUE(w.notices().empty());
}

}  // namespace
}  // namespace machcalc
