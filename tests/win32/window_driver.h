#pragma once
// Drives the real main window the way a user does, on the test's own thread: clicks,
// typing through WM_CHAR (so that the decimal filter runs), an input method's
// characters, pastes, list picks, tab clicks and keys, each followed by the messages
// they cause. Modal windows are seen and closed by a ModalWatcher.
#include <windows.h>

#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/keyboard_cases.h"
#include "support/widget_cases.h"
#include "win32/main_window.h"

namespace machcalc::testing {

// A window's outer size, frame and caption included.
struct Size {
    long width, height;
    bool operator==(const Size&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Size& size) {
        return out << size.width << " x " << size.height;
    }
};

class StartedWindow {
public:
    StartedWindow();  // created (the creation handler runs with it), shown
    ~StartedWindow();

    MainWindow window;

    HWND get(Control id) const { return window.control(id); }
    std::string text(Control id) const;
    Size outer_size() const;
    // The control's place in its parent's client area, in pixels.
    RECT place(Control id) const;
    HWND focused_window() const { return GetFocus(); }
    std::optional<Control> focused() const { return window.control_holding(GetFocus()); }

    void click(Control id);
    void click_tab(int page);
    void focus(Control id);  // as a click into the box does
    void type(Control box, std::string_view text);
    void type_into_focus(std::string_view text);  // key by key, over whatever is selected there
    void type_through_input_method(Control box, std::string_view text);
    void paste(Control box, std::string_view text);
    void pick(Control material_box, int item);
    void press(UINT key, bool control = false, bool shift = false, bool extended = false);
    void press(Key key);  // a key of the shared keyboard cases
    // Drags the mouse across the whole label, selecting all its text.
    void select_with_mouse(Control label);
    // Opens the control's context menu and chooses 复制 in it; the menu's items as
    // they were shown.
    std::vector<std::string> copy_with_context_menu(Control id);
    void run(std::span<const UserStep> steps);  // the user's steps of a shared case

    // Handles what the thread's queue holds, as the program's message loop does.
    void pump();
    // The status the window's closing asked the program to end with, once it has.
    std::optional<int> quit_status() const { return quit_status_; }

private:
    HWND text_field(Control box) const;
    void press_with_alt(Key key);
    std::optional<int> quit_status_;
};

// The text on the clipboard, and an empty clipboard.
std::string clipboard_text();
void clear_clipboard();

// A notice box or diagram window as it was while open.
struct SeenModal {
    std::wstring window_class;
    std::string title;
    std::string text;             // a notice's message
    Size outer_size{};
    std::optional<RECT> picture;  // a diagram window's picture box, in its client area
    bool owned_by_main_window = false;
    bool main_window_disabled = false;
    bool exclamation_icon = false;
    int buttons = 0;
    LONG style = 0;
    bool has_icon = false;
};

// Records every notice box and diagram window that opens while it lives (and nothing
// else: a material box's dropped list is a window of its own too), runs the optional
// action while each is open, and closes it: a notice with its OK button, a diagram
// window with Esc.
class ModalWatcher {
public:
    explicit ModalWatcher(HWND main_window, std::function<void(HWND)> while_open = {});
    ~ModalWatcher();
    ModalWatcher(const ModalWatcher&) = delete;
    ModalWatcher& operator=(const ModalWatcher&) = delete;

    const std::vector<SeenModal>& seen() const { return seen_; }

private:
    static void CALLBACK on_timer(HWND, UINT, UINT_PTR, DWORD);
    void look();

    HWND main_window_;
    std::function<void(HWND)> while_open_;
    std::vector<HWND> handled_;
    std::vector<SeenModal> seen_;
    UINT_PTR timer_;
};

}  // namespace machcalc::testing
