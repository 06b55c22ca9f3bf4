#include "win32/keyboard_navigation.h"

#include <commctrl.h>

#include <optional>
#include <vector>

#include "rules/keyboard.h"
#include "rules/pages.h"
#include "rules/radio_groups.h"
#include "win32/decimal_entry_box.h"
#include "win32/main_window.h"
#include "win32/material_box.h"

namespace machcalc {
namespace {

bool pressed(int key) { return GetKeyState(key) < 0; }

bool is_radio_button(Control id) { return spec_of(id).kind == ControlKind::RadioButton; }

void move_focus(MainWindow& window, std::optional<Control> focused, bool backwards) {
    const std::vector<Control> stops = tab_stops(window.current_page(), window.shown_query(), window.checked_query());
    window.focus_on(next_stop(stops, focused, backwards, TabEnds::Wrap));
}

// The arrow keys move through a radio group, wrapping, and click the button they reach.
bool move_in_radio_group(MainWindow& window, Control focused, bool backwards) {
    std::vector<Control> group = radio_group(focused);
    std::erase_if(group, [&](Control member) { return !IsWindowVisible(window.control(member)); });
    if (group.size() < 2) return true;
    std::size_t at = 0;
    while (group[at] != focused) ++at;
    const Control next = group[(at + (backwards ? group.size() - 1 : 1)) % group.size()];
    window.focus_on(FocusTarget::on(next));
    window.click(next);
    return true;
}

void step_page(MainWindow& window, bool backwards) {
    window.switch_to_page(stepped_page(window.current_page(), backwards ? -1 : 1));
}

bool list_dropped(const MainWindow& window, std::optional<Control> focused) {
    return focused && spec_of(*focused).kind == ControlKind::MaterialBox &&
           material_list_dropped(window.control(*focused));
}

bool press_enter(MainWindow& window, std::optional<Control> focused) {
    if (!focused || list_dropped(window, focused)) return false;
    const std::optional<EnterPress> press = enter_press(*focused);
    if (!press) return false;
    if (press->made_whole) normalise_decimal_entry_box(window.control(*press->made_whole));
    window.click(press->button);
    return true;
}

}  // namespace

bool handle_main_window_key(MainWindow& window, const MSG& message) {
    if (message.message != WM_KEYDOWN) return false;
    if (message.hwnd != window.handle() && !IsChild(window.handle(), message.hwnd)) return false;
    const std::optional<Control> focused = window.control_holding(message.hwnd);
    const bool control = pressed(VK_CONTROL), shift = pressed(VK_SHIFT);
    switch (message.wParam) {
        case VK_TAB:
            if (control)
                step_page(window, shift);
            else
                move_focus(window, focused, shift);
            return true;
        case VK_NEXT:
        case VK_PRIOR:
            if (!control) return false;
            step_page(window, message.wParam == VK_PRIOR);
            return true;
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
            if (!focused || !is_radio_button(*focused)) return false;
            return move_in_radio_group(window, *focused, message.wParam == VK_LEFT || message.wParam == VK_UP);
        case VK_RETURN: return press_enter(window, focused);
        case VK_ESCAPE:
            if (list_dropped(window, focused)) return false;
            PostMessageW(window.handle(), WM_CLOSE, 0, 0);
            return true;
    }
    return false;
}

}  // namespace machcalc
