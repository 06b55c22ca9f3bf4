#pragma once
// The control ID (GetDlgCtrlID) of every control: fixed, so that UI-automation tools
// can find a control by number. It is 2000 plus the control's row in the catalogue
// (window/catalogue_table.h), counted from 0: 选择夹 is 2000, 编辑框3 the last. Windows
// itself numbers a combo box's text field 1001 and its list 1000, hence not 1000.
#include <optional>

#include "window/catalogue.h"

namespace machcalc {

inline constexpr int kFirstControlId = 2000;

constexpr int control_id(Control id) { return kFirstControlId + static_cast<int>(id); }

inline std::optional<Control> control_with_id(int control_id) {
    const int row = control_id - kFirstControlId;
    if (row < 0 || row >= static_cast<int>(catalogue().size())) return std::nullopt;
    return static_cast<Control>(row);
}

}  // namespace machcalc
