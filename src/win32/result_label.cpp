#include "win32/result_label.h"

#include <algorithm>

#include "win32/window_procedure.h"

namespace machcalc {
namespace {

// The edit control's own procedure, the same for every result (window_procedure.h).
WNDPROC g_edit_procedure = nullptr;

// The edit starts its text at the top and sets its margins from the font; a static
// control with SS_CENTERIMAGE, as the other labels are, centres one line vertically.
void centre_text(HWND edit) {
    SendMessageW(edit, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(0, 0));
    RECT area;
    GetClientRect(edit, &area);
    const HDC dc = GetDC(edit);
    const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(edit, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(edit, dc);
    area.top = std::max(0L, (area.bottom - metrics.tmHeight) / 2);
    SendMessageW(edit, EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&area));
    InvalidateRect(edit, nullptr, TRUE);
}

LRESULT CALLBACK result_label_proc(HWND edit, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_SETFONT:
        case WM_SIZE: {
            const LRESULT result = CallWindowProcW(g_edit_procedure, edit, message, wparam, lparam);
            centre_text(edit);
            return result;
        }
        case WM_SETFOCUS: {
            const LRESULT result = CallWindowProcW(g_edit_procedure, edit, message, wparam, lparam);
            HideCaret(edit);
            return result;
        }
    }
    return CallWindowProcW(g_edit_procedure, edit, message, wparam, lparam);
}

}  // namespace

void make_result_label(HWND edit) {
    g_edit_procedure = replace_window_procedure(edit, result_label_proc);
    centre_text(edit);
}

}  // namespace machcalc
