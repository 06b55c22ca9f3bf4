#pragma once
// How the keyboard moves through the main window: the order Tab visits the controls
// in, where Tab goes from wherever the focus is, and what Enter does. Each adapter turns
// its toolkit's key events into these questions and carries out the answers.
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "window/catalogue.h"

namespace machcalc {

// Every control that takes the focus with Tab, page by page in reading order: top to
// bottom, left to right within a row, and a group's compute button after all of that
// group's inputs. The buttons of a radio group follow each other; a window visits the
// group as one stop. Controls hidden by the current layout are skipped.
std::span<const Control> tab_order();

// A question about a control as the toolkit shows it now: whether it is shown, or checked.
using ControlQuery = std::function<bool(Control)>;

// The stops of Tab on the page as it is shown: every shown control in Tab order, a radio
// group once, at its checked button (its first shown button when none is checked).
std::vector<Control> tab_stops(int page, const ControlQuery& shown, const ControlQuery& checked);

// The control that gets the focus when the window starts and whenever a page is shown:
// the page's first Tab stop. None when the page shows nothing that takes the focus.
std::optional<Control> first_control(int page, const ControlQuery& shown, const ControlQuery& checked);

// The compute button placed in the parent on the page (a shape's group, or the page
// itself), if it has one.
std::optional<Control> compute_button_in(int page, Control parent);

// Whether a control that the keyboard or a rule gives the focus has its whole text
// selected then: a one-line box (an edit or decimal box, a material box's text) has, so
// that what is typed next replaces it, as every desktop's Tab does; the About box keeps
// its caret at the start, where its text is read from. A pointer's focus never selects.
bool selects_text_on_focus(Control id);

// Where the keyboard's focus is or goes: a control, the tab strip (the current page's
// tab), or out of the window to whatever the platform has around it.
struct FocusTarget {
    enum class Kind { Control, Strip, OutOfWindow };
    Kind kind;
    Control control = Control::选择夹;  // for Kind::Control
    bool select_text = false;           // the control's whole text selected with the focus

    // The focus as the keyboard or a rule gives it to the control.
    static FocusTarget on(Control id) { return {Kind::Control, id, selects_text_on_focus(id)}; }
    static FocusTarget strip() { return {Kind::Strip}; }
    static FocusTarget out_of_window() { return {Kind::OutOfWindow}; }
    friend bool operator==(const FocusTarget&, const FocusTarget&) = default;
};

// What Tab does past the last stop and Shift+Tab before the tab strip: a desktop window
// goes round; a web page gives the focus back to the browser, as the web's convention
// has it, so that the keyboard can always leave the page.
enum class TabEnds { Wrap, Leave };

// Where Tab (backwards: Shift+Tab) goes from the focused control. The walk is the tab
// strip, then the page's stops. A radio button is at its group's stop. A result, which
// takes the focus only from a click, sits between the strip and the first stop. The tab
// control itself, or any control that is no stop (none, a hidden one), counts as the
// strip.
FocusTarget next_stop(std::span<const Control> stops, std::optional<Control> focused, bool backwards, TabEnds ends);

// What Enter does with the focus on a control: the decimal entry box made whole first,
// as leaving it does (so that the calculation reads what a click on the button reads),
// then the compute button clicked: a compute button itself, or the button of the box's
// group (on the material page) or page. None for the radio buttons and the About box,
// where Enter keeps its usual meaning.
struct EnterPress {
    std::optional<Control> made_whole;
    Control button;
    friend bool operator==(const EnterPress&, const EnterPress&) = default;
};
std::optional<EnterPress> enter_press(Control focused);

}  // namespace machcalc
