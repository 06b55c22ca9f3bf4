/*
 * Builds and tracks the editable combo box that lists the materials of DENSITY_TABLE. The current
 * list choice is kept in the box's GWLP_USERDATA: list_materials seeds it,
 * on_material_box_notification updates it from the WM_COMMAND codes the parent forwards, and
 * material_selection reads it back. The remaining functions wrap single combo box messages, for
 * the field height, the inner edit and the dropped state.
 */
#include "win32/material_box.h"

#include <algorithm>

#include "material/density.h"
#include "utf16/utf16.h"

namespace machcalc {
namespace {

// The selection is kept with the box itself, where any thread can read it.
void set_selection(HWND box, int selection) { SetWindowLongPtrW(box, GWLP_USERDATA, selection); }

}  // namespace

HWND create_material_box(HWND parent, int control_id, RECT place) {
    return CreateWindowExW(
        0, L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL,
        place.left, place.top, place.right - place.left, place.bottom - place.top, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(control_id)), GetModuleHandleW(nullptr), nullptr);
}

void list_materials(HWND box) {
    for (const Material& material : DENSITY_TABLE)
        SendMessageW(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(utf16(material.name).c_str()));
    // CB_SETCURSEL puts the item's text into the field, so the text is blanked right after it; the
    // box then shows an empty field while the start item is current.
    SendMessageW(box, CB_SETCURSEL, kSelectionAtStart, 0);
    SetWindowTextW(box, L"");
    // CB_SETCURSEL sends no CBN_SELCHANGE, so the stored selection has to be written here
    // directly.
    set_selection(box, kSelectionAtStart);
}

void set_material_box_field_height(HWND box, int height) {
    // The item height CB_SETITEMHEIGHT takes is the field's less its edges.
    const int item = height - 2 * GetSystemMetrics(SM_CYEDGE) - 2;
    // A wParam of -1 sizes the selection field, not the list items. For example, a height of 24
    // with SM_CYEDGE of 2 gives 24 - 4 - 2 = 18. std::max keeps the value at least 1 when the
    // height is very small.
    SendMessageW(box, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), std::max(item, 1));
}

int material_selection(HWND box) { return static_cast<int>(GetWindowLongPtrW(box, GWLP_USERDATA)); }

void on_material_box_notification(HWND box, int code) {
    switch (code) {
        case CBN_SELCHANGE: {
            const auto picked = static_cast<int>(SendMessageW(box, CB_GETCURSEL, 0, 0));
            // CB_ERR means no item is current, and the last stored choice is then kept.
            if (picked != CB_ERR) set_selection(box, picked);
            break;
        }
        // Any typing clears the choice, even when the typed text matches an item's name.
        case CBN_EDITCHANGE: set_selection(box, -1); break;
    }
}

HWND material_box_text_field(HWND box) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    // For a CBS_DROPDOWN box, hwndItem is its edit child. If GetComboBoxInfo fails, the function
    // returns nullptr.
    return GetComboBoxInfo(box, &info) ? info.hwndItem : nullptr;
}

bool material_list_dropped(HWND box) { return SendMessageW(box, CB_GETDROPPEDSTATE, 0, 0) != 0; }

}  // namespace machcalc
