#include "win32/control_factory.h"

#include <commctrl.h>

#include <string>

#include "rules/button_caption.h"
#include "rules/pages.h"
#include "rules/radio_groups.h"
#include "utf16/utf16.h"
#include "win32/control_ids.h"
#include "win32/decimal_entry_box.h"
#include "win32/dpi.h"
#include "win32/group_box.h"
#include "win32/material_box.h"
#include "win32/picture_box.h"
#include "win32/result_label.h"
#include "win32/window_text.h"

namespace machcalc {
namespace {

bool starts_group(const ControlSpec& row) {
    return row.kind != ControlKind::RadioButton || radio_group(row.id).front() == row.id;
}

std::wstring button_text(const ControlSpec& row, const ControlPlacement& placement) {
    const HDC dc = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, placement.font);
    const auto fits = [&](std::string_view text, int width) {
        const std::wstring wide = utf16(text);
        SIZE extent{};
        GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &extent);
        return extent.cx <= scaled(width, placement.dpi);
    };
    std::wstring caption = utf16(button_caption(row, "\r\n", fits));
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    return caption;
}

void add_page_tabs(HWND tab_control) {
    for (int page = 0; page < page_count(); ++page) {
        std::wstring title = utf16(pages()[static_cast<std::size_t>(page)].title);
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = title.data();
        SendMessageW(tab_control, TCM_INSERTITEMW, static_cast<WPARAM>(page), reinterpret_cast<LPARAM>(&item));
    }
}

// The text a control is created with; a multi-line box gets its own once it has its font.
std::wstring initial_text(const ControlSpec& row, const ControlPlacement& placement) {
    switch (row.kind) {
        case ControlKind::Button: return button_text(row, placement);
        case ControlKind::MultiLineEdit: return {};
        default: return utf16(row.text);
    }
}

// The window class and styles of a control, for CreateWindowExW.
struct WindowKind {
    const wchar_t* window_class = L"STATIC";
    DWORD style = 0;
    DWORD extended = 0;
};

WindowKind window_kind(const ControlSpec& row) {
    // A result is a read-only edit (result_label.h): multi-line, as only a multi-line
    // edit lets its text be placed within it.
    if (shows_result(row.id)) return {L"EDIT", ES_MULTILINE | ES_AUTOHSCROLL | ES_READONLY};
    switch (row.kind) {
        case ControlKind::Label:
        case ControlKind::TransparentLabel: return {L"STATIC", SS_LEFT | SS_CENTERIMAGE | SS_NOPREFIX};
        case ControlKind::EditBox:
        case ControlKind::DecimalBox: return {L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
        case ControlKind::MultiLineEdit:
            return {L"EDIT", WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN, WS_EX_CLIENTEDGE};
        case ControlKind::Button: return {L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON | BS_MULTILINE};
        case ControlKind::RadioButton: return {L"BUTTON", WS_TABSTOP | BS_RADIOBUTTON};
        case ControlKind::GroupBox: return {L"BUTTON", BS_GROUPBOX | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT};
        case ControlKind::TabControl: return {WC_TABCONTROLW, WS_TABSTOP | TCS_TABS | TCS_SINGLELINE};
        case ControlKind::MaterialBox:
        case ControlKind::PictureBox: break;  // windows of their own making
    }
    return {};
}

}  // namespace

HWND create_control(const ControlSpec& row, const ControlPlacement& placement) {
    const int id = control_id(row.id);
    // Created at its place and with its font for the window's DPI: moving and
    // re-fonting some seventy controls afterwards costs the first frame noticeably.
    const int left = scaled(row.x, placement.dpi), top = scaled(row.y, placement.dpi);
    const RECT place{left, top, left + scaled(row.width, placement.dpi), top + scaled(row.height, placement.dpi)};
    HWND created = nullptr;
    if (row.kind == ControlKind::MaterialBox) {
        // Created at its full height, the text field's and the dropped list's together.
        const RECT window{place.left, place.top, place.right, top + scaled(kMaterialBoxWindowHeight, placement.dpi)};
        created = create_material_box(placement.parent, id, window);
    } else if (row.kind == ControlKind::PictureBox) {
        created = create_picture_box(placement.parent, id, Picture::Triangle, place);
    } else {
        const WindowKind kind = window_kind(row);
        const DWORD style = WS_CHILD | (placement.shown ? WS_VISIBLE : 0) | WS_CLIPSIBLINGS |
                            (starts_group(row) ? WS_GROUP : 0) | kind.style;
        const std::wstring text = initial_text(row, placement);
        created = CreateWindowExW(kind.extended, kind.window_class, text.c_str(), style, place.left, place.top,
                                  place.right - place.left, place.bottom - place.top, placement.parent,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    }
    SendMessageW(created, WM_SETFONT, reinterpret_cast<WPARAM>(placement.font), FALSE);
    if (shows_result(row.id)) make_result_label(created);
    // Text that a control lays out as soon as it has it (tabs, list items, a multi-line
    // box's lines) comes after the font: before it, it would be laid out twice, the first
    // time in the default font, on the way to the first frame.
    switch (row.kind) {
        case ControlKind::DecimalBox: make_decimal_entry_box(created); break;
        case ControlKind::GroupBox: make_parent_group_box(created); break;
        case ControlKind::TabControl: add_page_tabs(created); break;
        case ControlKind::MaterialBox:
            set_material_box_field_height(created, place.bottom - place.top);
            list_materials(created);
            break;
        case ControlKind::MultiLineEdit: set_window_text(created, row.text); break;
        default: break;
    }
    return created;
}

}  // namespace machcalc
