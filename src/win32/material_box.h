#pragma once
#include <windows.h>

namespace machcalc {

// An editable drop-down list of the five materials (CBS_DROPDOWN). Its list selection
// is the item last picked, 0 once listed while the text field is still empty, and -1
// once the user types; the list never changes and typed text is taken literally.
// Created empty: list_materials fills it once it has its font.
HWND create_material_box(HWND parent, int control_id, RECT place);
void list_materials(HWND box);

// The window's height, in catalogue pixels: the text field's and the dropped list's
// together. The text field keeps the catalogue's height, which the box is given with
// set_material_box_field_height (in the window's pixels) once it has its font and size:
// wine's combo box sets the field from the font again whenever the box is resized.
inline constexpr int kMaterialBoxWindowHeight = 160;
void set_material_box_field_height(HWND box, int height);

// The list selection: 0 to 4, or -1.
int material_selection(HWND box);

// Keeps the list selection up to date; called with the box's WM_COMMAND notifications.
void on_material_box_notification(HWND box, int code);

// The box's text field, which has the focus while the box has it.
HWND material_box_text_field(HWND box);

// Whether the box's list is dropped down.
bool material_list_dropped(HWND box);

}  // namespace machcalc
