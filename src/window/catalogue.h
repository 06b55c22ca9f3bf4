#pragma once
// The main window described as data: its settings and one row per control.
#include <span>
#include <string_view>

#include "window/about_text.h"
#include "window/catalogue_table.h"

namespace machcalc {

#define MACHCALC_ENUM_NAME(name, ...) name,
enum class Control { MACHCALC_CATALOGUE(MACHCALC_ENUM_NAME) };
#undef MACHCALC_ENUM_NAME

enum class ControlKind {
    TabControl,
    Label,
    TransparentLabel,  // draws no background: the group box shows through
    EditBox,
    DecimalBox,        // edit box in decimal entry mode
    MultiLineEdit,
    MaterialBox,       // editable drop-down list of the five materials
    Button,
    RadioButton,
    GroupBox,
    PictureBox,
};

enum class FontRole { Song16, Song19, KaiBold24, KaiBold29, KaiBold32, Li19 };

struct ControlSpec {
    Control id;
    std::string_view name;  // also the widget's objectName
    ControlKind kind;
    int page;               // 0..3; -1 for the tab control itself
    Control parent;         // 选择夹 for a control placed directly on a page
    int x, y, width, height;
    std::string_view text;
    FontRole font;
};

std::span<const ControlSpec> catalogue();
const ControlSpec& spec_of(Control id);

// Whether the control is a label that shows a calculation's result.
bool shows_result(Control id);

struct MainWindowSpec {
    std::string_view title = "计算器";
    int designed_width = 623;
    int designed_height = 586;
};
inline constexpr MainWindowSpec kMainWindow{};

}  // namespace machcalc
