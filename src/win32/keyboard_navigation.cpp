#include "win32/keyboard_navigation.h"

#include "rules/input.h"
#include "win32/decimal_entry_box.h"
#include "win32/main_window.h"
#include "win32/material_box.h"

namespace machcalc {
namespace {

bool pressed(int key) { return GetKeyState(key) < 0; }

KeyName key_name_of(WPARAM key) {
    switch (key) {
        case VK_TAB: return KeyName::Tab;
        case VK_RETURN: return KeyName::Enter;
        case VK_ESCAPE: return KeyName::Escape;
        case VK_NEXT: return KeyName::PageDown;
        case VK_PRIOR: return KeyName::PageUp;
        case VK_LEFT: return KeyName::Left;
        case VK_RIGHT: return KeyName::Right;
        case VK_UP: return KeyName::Up;
        case VK_DOWN: return KeyName::Down;
        case VK_HOME: return KeyName::Home;
        case VK_END: return KeyName::End;
        default: return KeyName::Other;
    }
}

// The one place a key message becomes the rules' record. With Alt held a key comes as
// WM_SYSKEYDOWN, bit 29 set; while an input method composes, its keys come as
// VK_PROCESSKEY. A dialog's keys never come here: its window is not the main window's.
KeyEvent key_event_of(const MainWindow& window, const MSG& message) {
    KeyEvent record{.key = key_name_of(message.wParam),
                    .modifiers = {.shift = pressed(VK_SHIFT),
                                  .ctrl = pressed(VK_CONTROL),
                                  .alt = (message.lParam & (1 << 29)) != 0,
                                  .meta = pressed(VK_LWIN) || pressed(VK_RWIN)},
                    .focus = window.focus_place(message.hwnd),
                    .composing = message.wParam == VK_PROCESSKEY,
                    .layout = Layout::Desktop,
                    .platform = Platform::Windows};
    if (const auto id = record.focus.focused_control(); id && spec_of(*id).kind == ControlKind::MaterialBox)
        record.list_open = material_list_dropped(window.control(*id));
    return record;
}

}  // namespace

bool handle_main_window_key(MainWindow& window, const MSG& message) {
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
    if (message.hwnd != window.handle() && !IsChild(window.handle(), message.hwnd)) return false;
    const KeyAnswer answer = answer_key(key_event_of(window, message), window.view());
    switch (answer.kind) {
        case KeyAnswer::Kind::Nothing: return true;
        case KeyAnswer::Kind::Press:
            if (answer.press.made_whole) normalise_decimal_entry_box(window.control(*answer.press.made_whole));
            window.click(answer.press.button);
            return true;
        case KeyAnswer::Kind::Focus: window.focus_on(answer.focus); return true;
        case KeyAnswer::Kind::ShowPage: window.switch_to_page(answer.page, answer.by); return true;
        case KeyAnswer::Kind::Choose:
            window.focus_on(FocusTarget::on(answer.control));
            window.click(answer.control);
            return true;
        case KeyAnswer::Kind::CloseWindow: PostMessageW(window.handle(), WM_CLOSE, 0, 0); return true;
        default: return false;  // the control's own, and what only the web page does
    }
}

}  // namespace machcalc
