// A browser cannot wait inside a call for a dialog to close, so the web page's notices
// and diagram windows do not block. That is only right while every handler opens a
// modal as its very last step, which this test checks over every handler and many
// window states: nothing, not even a read, may follow a notice or a diagram window.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "in_memory/in_memory_window.h"
#include "rules/handlers.h"
#include "rules/window_rules.h"

namespace machcalc {
namespace {

class RecordingWindow : public InMemoryWindow {
public:
    std::string text(Control c) const override { return step(InMemoryWindow::text(c)); }
    int list_selection(Control c) const override { return step(InMemoryWindow::list_selection(c)); }
    bool checked(Control c) const override { return step(InMemoryWindow::checked(c)); }
    int current_page() const override { return step(InMemoryWindow::current_page()); }
    void set_caption(Control c, std::string_view text) override { step(), InMemoryWindow::set_caption(c, text); }
    void set_checked(Control c) override { step(), InMemoryWindow::set_checked(c); }
    void set_visible(Control c, bool shown) override { step(), InMemoryWindow::set_visible(c, shown); }
    void set_top(Control c, int top) override { step(), InMemoryWindow::set_top(c, top); }
    void set_height(Control c, int height) override { step(), InMemoryWindow::set_height(c, height); }
    void set_window_size(int width, int height) override { step(), InMemoryWindow::set_window_size(width, height); }
    void notice_box(std::string_view text, std::string_view caption) override {
        modal_step(), InMemoryWindow::notice_box(text, caption);
    }
    void open_modal_window(const DiagramWindowSpec& diagram) override { modal_step(), InMemoryWindow::open_modal_window(diagram); }

    void start_recording() { steps_ = 0, modal_at_ = -1, modals_ = 0; }
    int steps() const { return steps_; }
    int modal_at() const { return modal_at_; }
    int modals() const { return modals_; }

private:
    template <typename T>
    T step(T value) const {
        ++steps_;
        return value;
    }
    void step() const { ++steps_; }
    void modal_step() {
        modal_at_ = steps_++;
        ++modals_;
    }
    mutable int steps_ = 0;
    int modal_at_ = -1, modals_ = 0;
};

constexpr std::array kTexts{"", " ", "0", "-1", "1", "2.5", "10", "30", "45", "89.9", "90", "100", "1e40", "abc", "3x"};

TEST(ModalLast, EveryHandlerOpensAModalOnlyAsItsLastStep) {
    std::mt19937 random(19);
    for (const ControlSpec& row : catalogue()) {
        if (!click_handler(row.id)) continue;
        int modals_seen = 0;
        for (int run = 0; run < 3000; ++run) {
            RecordingWindow window;
            on_main_window_created(window);
            for (const ControlSpec& other : catalogue()) {
                if (other.kind == ControlKind::RadioButton && random() % 3 == 0) window.set_checked(other.id);
                if (other.kind == ControlKind::EditBox || other.kind == ControlKind::DecimalBox)
                    window.type(other.id, kTexts[random() % kTexts.size()]);
                if (other.kind == ControlKind::MaterialBox) {
                    if (random() % 2) window.pick(other.id, static_cast<int>(random() % 5));
                    else window.type(other.id, kTexts[random() % kTexts.size()]);
                }
            }
            if (row.page >= 0) window.click_tab(row.page);
            window.start_recording();
            window.click(row.id);
            ASSERT_LE(window.modals(), 1) << row.name;
            if (window.modals() == 1) {
                ++modals_seen;
                ASSERT_EQ(window.modal_at(), window.steps() - 1) << row.name << ": a step follows the modal";
            }
        }
        // The states reach the modals of each handler that has any.
        const bool opens_modals = row.kind == ControlKind::Button || row.id == Control::圆弧类型单选框2R ||
                                  row.id == Control::圆弧类型单选框4R;
        EXPECT_EQ(modals_seen > 0, opens_modals) << row.name;
    }
}

}  // namespace
}  // namespace machcalc
