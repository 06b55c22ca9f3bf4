/*
 * Drives a MainWindow on the test's own thread by sending or posting the messages a user's action
 * would cause, then draining the queue with pump, so each action's effects are handled before it
 * returns. Dialog boxes, diagram windows and context menus run their own modal loops inside the
 * call that opens them. Thread timers with no window are dispatched by those loops too.
 * ModalWatcher and copy_with_context_menu use such timers to inspect and close those windows while
 * the opening call is still blocked. They reach their state through the globals g_watcher and
 * g_open_menu, and each is cleared when its owner ends.
 */
#include "window_driver.h"

#include <commctrl.h>

#include <algorithm>

#include "utf16/utf16.h"
#include "win32/control_ids.h"
#include "win32/diagram_window.h"
#include "win32/message_loop.h"
#include "win32/window_text.h"

namespace machcalc::testing {

// Pumps after showing, so the messages that showing and activation queue are handled before a test
// acts.
StartedWindow::StartedWindow() {
    ShowWindow(window.handle(), SW_SHOW);
    SetForegroundWindow(window.handle());
    pump();
}

// Pumping after destruction handles what destruction queued, and pump records any WM_QUIT into
// quit_status_.
StartedWindow::~StartedWindow() {
    DestroyWindow(window.handle());
    pump();
}

std::string StartedWindow::text(Control id) const { return utf8(window_text(get(id))); }

// GetWindowRect gives screen coordinates that include frame and caption.
Size StartedWindow::outer_size() const {
    RECT frame;
    GetWindowRect(window.handle(), &frame);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

// MapWindowPoints with a count of 2 converts the RECT's two corners from screen to parent-client
// coordinates.
RECT StartedWindow::place(Control id) const {
    RECT rect;
    GetWindowRect(get(id), &rect);
    MapWindowPoints(HWND_DESKTOP, GetParent(get(id)), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// A material box is a combo box, and its typed characters go to its inner edit control, which
// GetComboBoxInfo reports in hwndItem. Other controls take characters themselves.
HWND StartedWindow::text_field(Control box) const {
    if (spec_of(box).kind != ControlKind::MaterialBox) return get(box);
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    GetComboBoxInfo(get(box), &info);
    return info.hwndItem;
}

// Returns as soon as the queue is empty and never waits. WM_QUIT is not dispatched: its wParam is
// kept and draining goes on, so messages behind it are still handled.
void StartedWindow::pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            quit_status_ = static_cast<int>(message.wParam);
            continue;
        }
        dispatch(window, message);
    }
}

// BM_CLICK is sent synchronously, so a modal window it opens runs its loop inside this call, where
// a watcher's timer can close it.
void StartedWindow::click(Control id) {
    SendMessageW(get(id), BM_CLICK, 0, 0);
    pump();
}

// Hits the tab as a mouse would, at the centre of its rect in the tab control's client
// coordinates. A rect of 10..70 by 2..22 gives the point (40, 12).
void StartedWindow::click_tab(int page) {
    const HWND tabs = get(Control::选择夹);
    RECT tab;
    SendMessageW(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(page), reinterpret_cast<LPARAM>(&tab));
    const LPARAM point = MAKELPARAM((tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2);
    SendMessageW(tabs, WM_LBUTTONDOWN, MK_LBUTTON, point);
    SendMessageW(tabs, WM_LBUTTONUP, 0, point);
    pump();
}

void StartedWindow::focus(Control id) {
    SetFocus(get(id));
    pump();
}

// Sends each UTF-16 unit as its own WM_CHAR with a repeat count of 1, so the field's character
// handling sees every key. A character outside the BMP arrives as two surrogate units.
void StartedWindow::type(Control box, std::string_view text) {
    focus(box);
    for (wchar_t c : utf16(text)) SendMessageW(text_field(box), WM_CHAR, c, 1);
    pump();
}

void StartedWindow::type_into_focus(std::string_view text) {
    for (wchar_t c : utf16(text)) SendMessageW(GetFocus(), WM_CHAR, c, 1);
    pump();
}

void StartedWindow::type_through_input_method(Control box, std::string_view text) {
    focus(box);
    for (wchar_t c : utf16(text)) SendMessageW(text_field(box), WM_IME_CHAR, c, 1);
    pump();
}

// The whole text replaces the selection in one message, and TRUE makes the edit undoable. The
// temporary UTF-16 string lives until the end of the statement, which covers the synchronous send.
void StartedWindow::paste(Control box, std::string_view text) {
    focus(box);
    SendMessageW(text_field(box), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(utf16(text).c_str()));
    pump();
}

// Drops the list down and clicks the item, as the user picks with the mouse.
void StartedWindow::pick(Control material_box, int item) {
    const HWND box = get(material_box);
    focus(material_box);
    SendMessageW(box, CB_SHOWDROPDOWN, TRUE, 0);
    // The pump lets the dropped list show and lay out before its item rect is asked for.
    pump();
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    GetComboBoxInfo(box, &info);
    RECT rect;
    SendMessageW(info.hwndList, LB_GETITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&rect));
    const LPARAM point = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    // The mouse moves onto the item before pressing, so the list tracks it as it would under a
    // real pointer.
    SendMessageW(info.hwndList, WM_MOUSEMOVE, 0, point);
    SendMessageW(info.hwndList, WM_LBUTTONDOWN, MK_LBUTTON, point);
    SendMessageW(info.hwndList, WM_LBUTTONUP, 0, point);
    pump();
}

// Sets Ctrl and Shift to exactly the requested state in the thread's keyboard state, so handlers
// reading key state see them. The key is posted rather than sent, so it reaches the window through
// pump and dispatch.
void StartedWindow::press(UINT key, bool control, bool shift, bool extended) {
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_CONTROL] = control ? 0x80 : 0;
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(keys);
    const HWND target = GetFocus() ? GetFocus() : window.handle();
    // Bit 24 tells the keypad's Enter from the main one.
    PostMessageW(target, WM_KEYDOWN, key, extended ? 1 | (1 << 24) : 1);
    pump();
    // Both modifiers end up released, whatever their state was before the call.
    keys[VK_CONTROL] = keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
}

// With Alt held a key arrives as WM_SYSKEYDOWN, bit 29 set.
void StartedWindow::press_with_alt(Key key) {
    // Any key that is neither AltEnter nor a PageDown variant maps to VK_PRIOR. Alt itself is
    // carried only by bit 29 of lParam, and its entry in the keyboard state is left as it is.
    const bool shift = key == Key::AltShiftPageDown || key == Key::AltShiftPageUp;
    const UINT code = key == Key::AltEnter                                       ? VK_RETURN
                      : key == Key::AltPageDown || key == Key::AltShiftPageDown ? VK_NEXT
                                                                                 : VK_PRIOR;
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(keys);
    const HWND target = GetFocus() ? GetFocus() : window.handle();
    PostMessageW(target, WM_SYSKEYDOWN, code, 1 | (1 << 29));
    pump();
    keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
}

void StartedWindow::press(Key key) {
    switch (key) {
        case Key::Tab: press(VK_TAB); break;
        case Key::ShiftTab: press(VK_TAB, false, true); break;
        case Key::CtrlTab: press(VK_TAB, true); break;
        case Key::CtrlShiftTab: press(VK_TAB, true, true); break;
        case Key::CtrlPageDown: press(VK_NEXT, true); break;
        case Key::CtrlPageUp: press(VK_PRIOR, true); break;
        case Key::AltPageDown:
        case Key::AltPageUp: press_with_alt(key); break;
        case Key::Enter: press(VK_RETURN); break;
        case Key::KeypadEnter: press(VK_RETURN, false, false, true); break;
        case Key::Left: press(VK_LEFT); break;
        case Key::Right: press(VK_RIGHT); break;
        case Key::Up: press(VK_UP); break;
        case Key::Down: press(VK_DOWN); break;
        case Key::CtrlC: press('C', true); break;
        case Key::Home: press(VK_HOME); break;
        case Key::End: press(VK_END); break;
        case Key::ShiftRight: press(VK_RIGHT, false, true); break;
        case Key::CtrlEnter: press(VK_RETURN, true); break;
        case Key::ShiftEnter: press(VK_RETURN, false, true); break;
        case Key::CtrlShiftPageDown: press(VK_NEXT, true, true); break;
        case Key::CtrlShiftPageUp: press(VK_PRIOR, true, true); break;
        case Key::AltEnter:
        case Key::AltShiftPageDown:
        case Key::AltShiftPageUp: press_with_alt(key); break;
    }
}

// Drags across the vertical middle of the client area, 1 pixel in from each side: a 200 x 20 label
// gives (1, 10) to (199, 10).
void StartedWindow::select_with_mouse(Control label) {
    const HWND window = get(label);
    RECT area;
    GetClientRect(window, &area);
    const LPARAM from = MAKELPARAM(1, area.bottom / 2), to = MAKELPARAM(area.right - 1, area.bottom / 2);
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, from);
    SendMessageW(window, WM_MOUSEMOVE, MK_LBUTTON, to);
    SendMessageW(window, WM_LBUTTONUP, 0, to);
    pump();
}

namespace {

// The context menu open now, read and answered from a timer of the menu's own loop.
struct OpenMenu {
    std::vector<std::string> items;
    // This flag lets the timer answer each menu only once, though it keeps firing until the menu
    // closes.
    bool answered = false;
};
// Points at copy_with_context_menu's local only while its menu may be open, so stray timer ticks
// at other times do nothing.
OpenMenu* g_open_menu = nullptr;

// Returns the first visible popup-menu window of this thread, or null while the menu is not shown
// yet, so the timer tries again on its next tick.
HWND popup_menu_window() {
    HWND found = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM data) -> BOOL {
            wchar_t name[16];
            GetClassNameW(window, name, 16);
            if (lstrcmpW(name, L"#32768") != 0 || !IsWindowVisible(window)) return TRUE;
            *reinterpret_cast<HWND*>(data) = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// Chooses 复制 by its mnemonic, as a user presses the underlined letter.
void CALLBACK choose_copy(HWND, UINT, UINT_PTR, DWORD) {
    if (!g_open_menu || g_open_menu->answered) return;
    const HWND menu_window = popup_menu_window();
    if (!menu_window) return;
    const auto menu = reinterpret_cast<HMENU>(SendMessageW(menu_window, MN_GETHMENU, 0, 0));
    // Marked answered before reading, so later ticks do nothing even when no mnemonic is found.
    g_open_menu->answered = true;
    wchar_t mnemonic = 0;
    // Items with empty text, such as separators, are skipped. The mnemonic is the character after
    // the first '&' of the item that starts with 复制: "复制(&C)" gives 'C'.
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t text[64] = {};
        GetMenuStringW(menu, static_cast<UINT>(i), text, 64, MF_BYPOSITION);
        const std::wstring item = text;
        if (item.empty()) continue;
        g_open_menu->items.push_back(utf8(item));
        const std::size_t marker = item.find(L'&');
        if (item.starts_with(L"复制") && marker != std::wstring::npos) mnemonic = item[marker + 1];
    }
    // Posted, so the menu's own loop handles it after this callback returns. Escape closes the
    // menu without a choice when no 复制 item has a mnemonic.
    if (mnemonic)
        PostMessageW(menu_window, WM_CHAR, mnemonic, 1);
    else
        PostMessageW(menu_window, WM_KEYDOWN, VK_ESCAPE, 1);
}

}  // namespace

std::vector<std::string> StartedWindow::copy_with_context_menu(Control id) {
    OpenMenu menu;
    g_open_menu = &menu;
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, choose_copy);
    RECT place;
    GetWindowRect(get(id), &place);
    // Returns once the menu has closed.
    SendMessageW(get(id), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(get(id)), MAKELPARAM(place.left + 4, place.top + 4));
    // The timer and pointer are cleared before returning, because menu is a local that is about to
    // go away.
    KillTimer(nullptr, timer);
    g_open_menu = nullptr;
    pump();
    return menu.items;
}

// Returns an empty string when the clipboard cannot be opened or holds no Unicode text. The text
// is copied before GlobalUnlock.
std::string clipboard_text() {
    std::string text;
    if (!OpenClipboard(nullptr)) return text;
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* characters = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = utf8(characters);
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

void clear_clipboard() {
    if (!OpenClipboard(nullptr)) return;
    EmptyClipboard();
    CloseClipboard();
}

// Runs the steps in order. step.number is the tab page for ClickTab and the item index for Pick.
void StartedWindow::run(std::span<const UserStep> steps) {
    for (const UserStep& step : steps) {
        switch (step.step) {
            case Step::ClickTab: click_tab(step.number); break;
            case Step::Click: click(step.control); break;
            case Step::Type: type(step.control, step.text); break;
            case Step::TypeThroughInputMethod: type_through_input_method(step.control, step.text); break;
            case Step::Pick: pick(step.control, step.number); break;
        }
    }
}

namespace {

// on_timer is static and reaches the live watcher only through this pointer.
ModalWatcher* g_watcher = nullptr;

// True when any icon static among the box's direct children shows the very handle LoadIconW
// returns for the system icon.
bool is_exclamation_icon(HWND box) {
    const HICON exclamation = LoadIconW(nullptr, MAKEINTRESOURCEW(32515) /* IDI_EXCLAMATION */);
    bool found = false;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON) continue;
        found = found || reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0)) == exclamation;
    }
    return found;
}

// Counts visible direct children whose class is Button, compared without regard to case.
int visible_buttons(HWND box) {
    int count = 0;
    wchar_t name[32];
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        GetClassNameW(child, name, 32);
        if (lstrcmpiW(name, L"Button") == 0 && IsWindowVisible(child)) ++count;
    }
    return count;
}

}  // namespace

ModalWatcher::ModalWatcher(HWND main_window, std::function<void(HWND)> while_open)
    : main_window_(main_window), while_open_(std::move(while_open)) {
    g_watcher = this;
    // A 10 ms timer with no window is dispatched by any loop on this thread, including a modal
    // box's own loop.
    timer_ = SetTimer(nullptr, 0, 10, on_timer);
}

ModalWatcher::~ModalWatcher() {
    // The timer is killed before the pointer is cleared, so no tick can reach a watcher being
    // destroyed.
    KillTimer(nullptr, timer_);
    g_watcher = nullptr;
}

void CALLBACK ModalWatcher::on_timer(HWND, UINT, UINT_PTR, DWORD) {
    if (g_watcher) g_watcher->look();
}

// Handles at most one new window per tick: the first visible window of the dialog or diagram class
// not yet in handled_. handled_ keeps a window whose posted close is still pending from being
// recorded twice.
void ModalWatcher::look() {
    struct Found {
        HWND main;
        std::vector<HWND>* handled;
        HWND window = nullptr;
    } found{main_window_, &handled_};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM data) -> BOOL {
            auto& found = *reinterpret_cast<Found*>(data);
            wchar_t name[64];
            GetClassNameW(window, name, 64);
            const bool modal = lstrcmpW(name, L"#32770") == 0 || lstrcmpW(name, kDiagramWindowClass) == 0;
            if (!modal || !IsWindowVisible(window) ||
                std::ranges::find(*found.handled, window) != found.handled->end())
                return TRUE;
            found.window = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    const HWND window = found.window;
    if (!window) return;
    handled_.push_back(window);

    SeenModal seen;
    wchar_t name[64];
    GetClassNameW(window, name, 64);
    seen.window_class = name;
    seen.title = utf8(window_text(window));
    seen.text = utf8(window_text(GetDlgItem(window, 0xFFFF)));
    RECT frame;
    GetWindowRect(window, &frame);
    seen.outer_size = {frame.right - frame.left, frame.bottom - frame.top};
    // The picture rect is mapped into the window's client area. It is set only when the window has
    // a child with 图片框1's ID.
    if (const HWND picture = GetDlgItem(window, control_id(Control::图片框1))) {
        RECT rect;
        GetWindowRect(picture, &rect);
        MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&rect), 2);
        seen.picture = rect;
    }
    seen.owned_by_main_window = GetWindow(window, GW_OWNER) == main_window_;
    // The main window's enabled state is read while the modal window is open.
    seen.main_window_disabled = !IsWindowEnabled(main_window_);
    seen.exclamation_icon = is_exclamation_icon(window);
    seen.buttons = visible_buttons(window);
    seen.style = GetWindowLongW(window, GWL_STYLE);
    // A window counts as having an icon when its class has one or when WM_GETICON returns a big
    // icon.
    seen.has_icon = GetClassLongPtrW(window, GCLP_HICON) != 0 || SendMessageW(window, WM_GETICON, ICON_BIG, 0) != 0;
    seen_.push_back(seen);

    if (while_open_) while_open_(window);
    // The close is posted, so it takes effect in the modal loop after look returns: Esc for a
    // diagram window, and IDOK, as pressing OK, for a notice.
    if (seen.window_class == kDiagramWindowClass)
        PostMessageW(window, WM_KEYDOWN, VK_ESCAPE, 1);
    else
        PostMessageW(window, WM_COMMAND, IDOK, 0);
}

}  // namespace machcalc::testing
