#include "win32/group_box.h"

#include "win32/window_procedure.h"

namespace machcalc {
namespace {

// The button control's own procedure, the same for every group box (window_procedure.h).
WNDPROC g_button_procedure = nullptr;

bool is_childs_notification(UINT message) {
    switch (message) {
        case WM_COMMAND:
        case WM_NOTIFY:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORLISTBOX: return true;
        default: return false;
    }
}

LRESULT CALLBACK group_box_proc(HWND box, UINT message, WPARAM wparam, LPARAM lparam) {
    if (is_childs_notification(message)) return SendMessageW(GetAncestor(box, GA_ROOT), message, wparam, lparam);
    switch (message) {
        case WM_ERASEBKGND: {
            RECT area;
            GetClientRect(box, &area);
            const auto dc = reinterpret_cast<HDC>(wparam);
            const auto brush = reinterpret_cast<HBRUSH>(
                SendMessageW(GetAncestor(box, GA_ROOT), WM_CTLCOLORSTATIC, wparam, reinterpret_cast<LPARAM>(box)));
            FillRect(dc, &area, brush);
            return 1;
        }
        case WM_PRINTCLIENT: {
            // A themed child asks its parent to draw the background behind it into the
            // child's own device context; the group box would leave its caption's font
            // selected there, and the child would write its text in it.
            const auto dc = reinterpret_cast<HDC>(wparam);
            const int saved = SaveDC(dc);
            const LRESULT result = CallWindowProcW(g_button_procedure, box, message, wparam, lparam);
            RestoreDC(dc, saved);
            return result;
        }
    }
    return CallWindowProcW(g_button_procedure, box, message, wparam, lparam);
}

}  // namespace

void make_parent_group_box(HWND group_box) { g_button_procedure = replace_window_procedure(group_box, group_box_proc); }

}  // namespace machcalc
