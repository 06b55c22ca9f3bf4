#pragma once
// What a key or a click means, decided once for every build. An adapter turns each of
// its toolkit's key events into one KeyEvent (in one translation function), asks
// answer_key, and carries the answer out; it decides nothing itself. Where the builds
// differ on purpose (the page keys a browser leaves to the page, the ends of the tab
// strip, a radio group's arrows), the platform is part of the record.
#include <optional>

#include "rules/keyboard.h"
#include "rules/pages.h"

namespace machcalc {

enum class Platform { Windows, Linux, Web };

// The keys that mean something somewhere in the window; every other key is Other. The
// keypad's Enter is Enter.
enum class KeyName { Tab, Enter, Escape, PageDown, PageUp, Left, Right, Up, Down, Home, End, Other };

struct Modifiers {
    bool shift = false, ctrl = false, alt = false, meta = false;
    friend bool operator==(const Modifiers&, const Modifiers&) = default;
};

// Where the focus is as an event arrives.
struct FocusPlace {
    enum class Kind { Control, Strip, Nothing };
    Kind kind = Kind::Nothing;
    Control control = Control::选择夹;  // for Kind::Control

    static FocusPlace on(Control id) { return {Kind::Control, id}; }
    static FocusPlace strip() { return {Kind::Strip}; }
    static FocusPlace nothing() { return {}; }
    std::optional<Control> focused_control() const;
};

// The window as an answer depends on it: the page shown, and which controls are shown
// and checked.
struct WindowView {
    int page;
    ControlQuery shown, checked;
};

struct KeyEvent {
    KeyName key;
    Modifiers modifiers;
    FocusPlace focus = FocusPlace::nothing();
    bool list_open = false;    // the focused material box's list shows
    bool dialog_open = false;  // a notice or a diagram window is open
    bool composing = false;    // an input method is composing text
    Layout layout = Layout::Desktop;
    Platform platform = Platform::Linux;
};

// The one thing a key does.
struct KeyAnswer {
    enum class Kind {
        Native,        // the toolkit keeps the key (a browser's or a dialog's own, a combo box's Down, ...)
        Nothing,       // the key is taken and does nothing
        Press,         // press: the decimal box made whole, then the compute button clicked
        Focus,         // move the focus
        ShowPage,      // show the page, then what a page shown does (on_page_shown)
        Choose,        // a radio button focused, checked and clicked, as Windows' arrows in a group do
        OpenList,      // the focused material box's list opened
        MoveInList,    // its highlight moved by step
        PickFromList,  // its highlighted item picked, and the list closed
        CloseList,
        CloseWindow,
    };
    Kind kind = Kind::Native;
    EnterPress press{};                       // Press
    FocusTarget focus = FocusTarget::strip();  // Focus
    int page = 0;                             // ShowPage
    PageShownBy by = PageShownBy::Key;        // ShowPage
    Control control = Control::选择夹;         // Choose
    int step = 0;                             // MoveInList

    static KeyAnswer native() { return {}; }
    static KeyAnswer nothing() { return {.kind = Kind::Nothing}; }
    friend bool operator==(const KeyAnswer&, const KeyAnswer&) = default;
};

// What the key means where it is pressed:
// - an input method's keys while it composes, and every key while a dialog is open, are
//   theirs;
// - the page keys turn the pages from anywhere: Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDn and
//   Ctrl+PgUp on the desktop (Ctrl+Shift+PgDn and Ctrl+Shift+PgUp do nothing), Alt+PgDn
//   and Alt+PgUp on the web page, whose browser keeps the Ctrl ones;
// - on the tab strip, Left and Right turn the pages (at the strip's ends a desktop stops
//   and the web page goes round, as the WAI-ARIA tabs pattern has it), Home and End show
//   the first and the last page, Up and Down do nothing, and so do these keys with a
//   modifier;
// - Tab and Shift+Tab walk the stops (next_stop), round on the desktop; the web page
//   leaves the keyboard to the browser at either end;
// - on the web page a material box is the web's combobox (material_list.h);
// - Enter, without a modifier, computes where enter_press says so;
// - Esc closes the desktop window unless a list is open; the web page has no window to close;
// - Windows' arrows go round a radio group and choose; Qt and the browser do their own.
KeyAnswer answer_key(const KeyEvent& event, const WindowView& window);

// After a click's handler has run: where the focus moves, if anywhere, from where it
// was as the click came. It stays unless the handler hid the control that had it, or,
// where the click gave the focus to nothing (Safari does not focus a clicked button),
// the control clicked; it then goes to the page's first control. The tab strip is
// always shown.
std::optional<FocusTarget> focus_after_click(Control clicked, const FocusPlace& focus, const WindowView& window);

}  // namespace machcalc
