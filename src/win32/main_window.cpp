#include "win32/main_window.h"

#include <commctrl.h>

#include <algorithm>

#include "rules/accessible_names.h"
#include "rules/handlers.h"
#include "rules/input.h"
#include "rules/keyboard.h"
#include "rules/pages.h"
#include "rules/radio_groups.h"
#include "rules/window_rules.h"
#include "utf16/utf16.h"
#include "win32/control_factory.h"
#include "win32/control_ids.h"
#include "win32/dpi.h"
#include "win32/material_box.h"
#include "win32/resource_ids.h"
#include "win32/spoken_names.h"
#include "win32/win32_toolkit.h"
#include "win32/window_text.h"

namespace machcalc {
namespace {

// The tab strip fills the 24 pixels above the pages' first controls.
constexpr int kTabHeight = 22;
// Tabs as wide as their captions plus this on either side, so that every tab is still
// reachable at the narrowest window size.
constexpr int kTabPadding = 6;

HICON program_icon(int size) {
    return static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(MACHCALC_PROGRAM_ICON), IMAGE_ICON, size, size, 0));
}

void register_class(WNDPROC window_proc) {
    static const bool registered = [window_proc] {
        WNDCLASSEXW window_class{};
        window_class.cbSize = sizeof(window_class);
        window_class.lpfnWndProc = window_proc;
        window_class.hInstance = GetModuleHandleW(nullptr);
        window_class.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512) /* IDC_ARROW */);
        window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        window_class.lpszClassName = kMainWindowClass;
        window_class.hIcon = program_icon(GetSystemMetrics(SM_CXICON));
        window_class.hIconSm = program_icon(GetSystemMetrics(SM_CXSMICON));
        return RegisterClassExW(&window_class) != 0;
    }();
    (void)registered;
}

bool is_page_level(const ControlSpec& row) { return row.kind != ControlKind::TabControl && row.parent == Control::选择夹; }

// The controls whose caption is another control's: each is created with its box.
bool is_caption(Control id) {
    return std::ranges::any_of(catalogue(), [&](const ControlSpec& row) { return caption_of(row.id) == id; });
}

}  // namespace

MainWindow::MainWindow() : controls_(catalogue().size()) {
    register_class(window_proc);
    window_ = CreateWindowExW(WS_EX_CONTROLPARENT, kMainWindowClass, utf16(kMainWindow.title).c_str(),
                              WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN,
                              CW_USEDEFAULT, CW_USEDEFAULT, kMainWindow.designed_width, kMainWindow.designed_height,
                              nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    dpi_ = dpi_of(window_);
    fonts_.create(dpi_);
    toolkit_ = std::make_unique<Win32Toolkit>(*this);

    // Centred by its designed size; the sizes set later keep the top-left corner.
    outer_ = {kMainWindow.designed_width, kMainWindow.designed_height};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& area = monitor.rcWork;
    const int width = scaled(outer_.cx, dpi_), height = scaled(outer_.cy, dpi_);
    SetWindowPos(window_, nullptr, area.left + (area.right - area.left - width) / 2,
                 area.top + (area.bottom - area.top - height) / 2, width, height, SWP_NOZORDER | SWP_NOACTIVATE);

    create_controls();
    show_page(0);
    on_main_window_created(*toolkit_);
    // Windows gives an activated window the focus itself: the first activation hands it
    // to the first page's first control, as a page switch does.
    focus_on_activation_ = first_control_window();
}

MainWindow::~MainWindow() {
    if (IsWindow(window_)) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
    }
}

void MainWindow::create_controls() {
    for (const ControlSpec& row : catalogue()) {
        ControlState& state = controls_[static_cast<std::size_t>(row.id)];
        state.x = row.x;
        state.y = row.y;
        state.width = row.width;
        state.height = row.height;
    }
    for (const ControlSpec& row : catalogue()) {
        if (is_caption(row.id)) continue;
        if (const std::optional<Control> caption = caption_of(row.id))
            controls_[static_cast<std::size_t>(*caption)].window = create_control(spec_of(*caption));
        controls_[static_cast<std::size_t>(row.id)].window = create_control(row);
    }
    // The pages' controls lie on the tab control: it goes to the bottom of the z-order.
    SetWindowPos(control(Control::选择夹), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    style_tab_strip();
    // A timer message comes only once no window is waiting to be painted.
    SetTimer(window_, kGiveSpokenNames, USER_TIMER_MINIMUM, nullptr);
}

void MainWindow::give_spoken_names() {
    for (const ControlSpec& row : catalogue()) {
        const SpokenName spoken{accessible_name(row.id), accessible_description(row.id),
                                row.kind == ControlKind::PictureBox, shows_result(row.id)};
        give_spoken_name(control(row.id), spoken);
        // The focus is in a material box's text field: it is named as the box.
        if (row.kind == ControlKind::MaterialBox) give_spoken_name(material_box_text_field(control(row.id)), spoken);
    }
}

HWND MainWindow::create_control(const ControlSpec& row) {
    const HWND parent = row.kind == ControlKind::TabControl || row.parent == Control::选择夹 ? window_ : control(row.parent);
    // The first page's controls show from the start; the other pages' wait for theirs.
    const bool shown = !is_page_level(row) || row.page == 0;
    return machcalc::create_control(row, {parent, dpi_, fonts_[row.font], shown});
}

// Places every control and the window at the present DPI, with its fonts.
void MainWindow::apply_dpi() {
    fonts_.create(dpi_);
    for (const ControlSpec& row : catalogue()) {
        SendMessageW(control(row.id), WM_SETFONT, reinterpret_cast<WPARAM>(fonts_[row.font]), FALSE);
        place(row.id);
    }
    style_tab_strip();
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void MainWindow::style_tab_strip() {
    const HWND tabs = control(Control::选择夹);
    SendMessageW(tabs, TCM_SETITEMSIZE, 0, MAKELPARAM(0, scaled(kTabHeight, dpi_)));
    SendMessageW(tabs, TCM_SETPADDING, 0, MAKELPARAM(scaled(kTabPadding, dpi_), scaled(3, dpi_)));
    page_background_.retake(tabs);
}

void MainWindow::place(Control id) {
    const ControlState& state = controls_[static_cast<std::size_t>(id)];
    const bool material_box = spec_of(id).kind == ControlKind::MaterialBox;
    const int height = material_box ? kMaterialBoxWindowHeight : state.height;
    SetWindowPos(state.window, nullptr, scaled(state.x, dpi_), scaled(state.y, dpi_), scaled(state.width, dpi_),
                 scaled(height, dpi_), SWP_NOZORDER | SWP_NOACTIVATE);
    if (material_box) set_material_box_field_height(state.window, scaled(state.height, dpi_));
}

std::optional<Control> MainWindow::control_holding(HWND window) const {
    for (HWND candidate = window; candidate && candidate != window_; candidate = GetParent(candidate)) {
        if (const std::optional<Control> id = control_with_id(GetDlgCtrlID(candidate)))
            if (control(*id) == candidate) return id;
    }
    return std::nullopt;
}

int MainWindow::current_page() const {
    return static_cast<int>(SendMessageW(control(Control::选择夹), TCM_GETCURSEL, 0, 0));
}

void MainWindow::set_outer_size(int width, int height) {
    outer_ = {width, height};
    SetWindowPos(window_, nullptr, 0, 0, scaled(width, dpi_), scaled(height, dpi_),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindow::set_top(Control id, int top) {
    controls_[static_cast<std::size_t>(id)].y = top;
    place(id);
}

void MainWindow::set_height(Control id, int height) {
    controls_[static_cast<std::size_t>(id)].height = height;
    place(id);
}

void MainWindow::set_visible(Control id, bool visible) {
    controls_[static_cast<std::size_t>(id)].visible = visible;
    const ControlSpec& row = spec_of(id);
    const bool shown = visible && (!is_page_level(row) || row.page == current_page());
    ShowWindow(control(id), shown ? SW_SHOWNA : SW_HIDE);
}

void MainWindow::set_caption(Control id, std::string_view text) {
    set_window_text(control(id), text);
    // A result label's name is its text: a screen reader speaks the new result.
    if (shows_result(id)) NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, control(id), OBJID_CLIENT, CHILDID_SELF);
}

void MainWindow::check(Control radio_button) {
    for (Control member : radio_group(radio_button))
        SendMessageW(control(member), BM_SETCHECK, member == radio_button ? BST_CHECKED : BST_UNCHECKED, 0);
}

void MainWindow::click(Control id) {
    const FocusPlace focus = focus_place(GetFocus());
    if (spec_of(id).kind == ControlKind::RadioButton) check(id);
    if (const ClickHandler handler = click_handler(id)) handler(*toolkit_);
    keep_focus_on_a_shown_control(id, focus);
}

void MainWindow::show_page(int page) {
    for (const ControlSpec& row : catalogue()) {
        if (!is_page_level(row)) continue;
        const bool shown = row.page == page && controls_[static_cast<std::size_t>(row.id)].visible;
        ShowWindow(control(row.id), shown ? SW_SHOWNA : SW_HIDE);
    }
}

void MainWindow::switch_to_page(int page, PageShownBy by) {
    SendMessageW(control(Control::选择夹), TCM_SETCURSEL, static_cast<WPARAM>(page), 0);
    show_page(page);
    page_shown(by);
}

void MainWindow::page_shown(PageShownBy by) {
    focus_on(on_page_shown(*toolkit_, by, Layout::Desktop, shown_query(), checked_query()));
}

// The keys never reach the tab control (keyboard_navigation.cpp): it changes its page
// itself only for a pointer, or a screen reader's action.
void MainWindow::on_page_selected() {
    show_page(current_page());
    page_shown(PageShownBy::Pointer);
}

void MainWindow::focus_on(FocusTarget target) {
    if (target.kind != FocusTarget::Kind::Control) {
        SetFocus(control(Control::选择夹));
        return;
    }
    const HWND window = control(target.control);
    SetFocus(window);
    if (!target.select_text) return;
    if (spec_of(target.control).kind == ControlKind::MaterialBox)
        SendMessageW(window, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
    else
        SendMessageW(window, EM_SETSEL, 0, -1);
}

HWND MainWindow::first_control_window() const {
    const std::optional<Control> first = first_control(current_page(), shown_query(), checked_query());
    return first ? control(*first) : nullptr;
}

// Shown within the window, whether or not the window itself is shown yet.
bool MainWindow::shown_in_window(HWND child) const {
    for (HWND at = child; at && at != window_; at = GetParent(at))
        if (!(GetWindowLongW(at, GWL_STYLE) & WS_VISIBLE)) return false;
    return child && IsChild(window_, child);
}

ControlQuery MainWindow::shown_query() const {
    return [this](Control id) { return shown_in_window(control(id)); };
}

ControlQuery MainWindow::checked_query() const {
    return [this](Control id) { return SendMessageW(control(id), BM_GETCHECK, 0, 0) == BST_CHECKED; };
}

// A layout handler may hide the control that has the focus; the focus then moves to
// the page's first control rather than stay on a control nobody sees.
void MainWindow::keep_focus_on_a_shown_control(Control clicked, const FocusPlace& focus_before) {
    // A dialog the handler opened, or another program, has the focus: not ours to move.
    const HWND focused = GetFocus();
    if (focused && !IsChild(window_, focused)) return;
    if (const auto next = focus_after_click(clicked, focus_before, view())) focus_on(*next);
}

FocusPlace MainWindow::focus_place(HWND focused) const {
    const std::optional<Control> holding = control_holding(focused);
    if (!holding) return FocusPlace::nothing();
    return *holding == Control::选择夹 ? FocusPlace::strip() : FocusPlace::on(*holding);
}

WindowView MainWindow::view() const { return {current_page(), shown_query(), checked_query()}; }

void MainWindow::on_command(HWND from, int id, int code) {
    const std::optional<Control> control_id = control_with_id(id);
    if (!control_id || control(*control_id) != from) return;
    switch (spec_of(*control_id).kind) {
        case ControlKind::Button:
        case ControlKind::RadioButton:
            if (code == BN_CLICKED) click(*control_id);
            break;
        case ControlKind::MaterialBox: on_material_box_notification(from, code); break;
        default: break;
    }
}

LRESULT CALLBACK MainWindow::window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
        return self->handle_message(message, wparam, lparam);
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT MainWindow::handle_message(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_TIMER:
            if (wparam != kGiveSpokenNames) break;
            KillTimer(window_, kGiveSpokenNames);
            give_spoken_names();
            return 0;
        case WM_COMMAND:
            if (lparam) on_command(reinterpret_cast<HWND>(lparam), LOWORD(wparam), HIWORD(wparam));
            return 0;
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(lparam);
            if (header->hwndFrom != control(Control::选择夹)) break;
            if (header->code == TCN_SELCHANGE) on_page_selected();
            // A click on a tab, also on the page already shown, is a page shown by a pointer.
            if (header->code == static_cast<UINT>(NM_CLICK)) page_shown(PageShownBy::Pointer);
            return 0;
        }
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN: {
            const auto dc = reinterpret_cast<HDC>(wparam);
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
            return reinterpret_cast<LRESULT>(background_for(reinterpret_cast<HWND>(lparam), dc));
        }
        case WM_THEMECHANGED:
        case WM_SYSCOLORCHANGE: page_background_.retake(control(Control::选择夹)); break;
        case WM_CTLCOLOREDIT:
            // The About box has the window's background, not an entry box's white.
            if (reinterpret_cast<HWND>(lparam) == control(Control::编辑框3)) {
                const auto dc = reinterpret_cast<HDC>(wparam);
                SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
                SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
                return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
            }
            break;
        case WM_ACTIVATE:
            // Windows gives a plain window the focus itself on activation: hand it back to
            // the control that had it, for instance after a notice, or at start to the
            // first control.
            if (LOWORD(wparam) == WA_INACTIVE) {
                focus_on_activation_ = GetFocus();
            } else if (shown_in_window(focus_on_activation_)) {
                SetFocus(focus_on_activation_);
                return 0;
            }
            break;
        case WM_DPICHANGED: {
            dpi_ = HIWORD(wparam);
            const auto* suggested = reinterpret_cast<const RECT*>(lparam);
            SetWindowPos(window_, nullptr, suggested->left, suggested->top, scaled(outer_.cx, dpi_),
                         scaled(outer_.cy, dpi_), SWP_NOZORDER | SWP_NOACTIVATE);
            apply_dpi();
            return 0;
        }
        case WM_DESTROY: PostQuitMessage(0); return 0;
    }
    return DefWindowProcW(window_, message, wparam, lparam);
}

}  // namespace machcalc
