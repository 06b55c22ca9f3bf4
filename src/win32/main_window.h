#pragma once
#include <windows.h>

#include <memory>
#include <optional>
#include <vector>

#include "win32/fonts.h"
#include "win32/page_background.h"
#include "rules/input.h"
#include "window/toolkit.h"

namespace machcalc {

inline constexpr wchar_t kMainWindowClass[] = L"MachcalcMainWindow";

// The main window "计算器": every control of the catalogue, created in catalogue
// order (each caption right before its box, which names the box for screen readers),
// placed in catalogue pixels scaled to the monitor's DPI, each button and radio button
// bound to its handler, and the page-size rule bound to every page change.
class MainWindow {
public:
    // Creates the window, hidden, at its designed size centred on the screen, and runs
    // the creation handler.
    MainWindow();
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    HWND handle() const { return window_; }
    HWND control(Control id) const { return controls_[static_cast<std::size_t>(id)].window; }
    Toolkit& toolkit() { return *toolkit_; }
    int dpi() const { return dpi_; }
    // The brush a control on a page, or a group box, paints its background with.
    HBRUSH background_for(HWND control, HDC dc) { return page_background_.brush_for(control, dc); }

    // The control that is the window or holds it (a material box holds its text field).
    std::optional<Control> control_holding(HWND window) const;
    int current_page() const;

    // What the toolkit changes, in catalogue pixels.
    void set_outer_size(int width, int height);
    void set_top(Control id, int top);
    void set_height(Control id, int height);
    void set_visible(Control id, bool visible);
    void set_caption(Control id, std::string_view text);
    void check(Control radio_button);  // and uncheck the rest of its group

    // What the user does.
    void click(Control id);        // a radio button is checked first; then the control's handler runs
    void switch_to_page(int page, PageShownBy by);  // made current, then what a page shown does
    // Whether a control is shown now, and whether a radio button is checked.
    ControlQuery shown_query() const;
    ControlQuery checked_query() const;
    WindowView view() const;
    FocusPlace focus_place(HWND focused) const;  // the window that has the focus, in the rules' words
    // The focus where the rules put it: on a control, its text selected where they say
    // so, or on the tab strip.
    void focus_on(FocusTarget target);

private:
    static LRESULT CALLBACK window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    LRESULT handle_message(UINT message, WPARAM wparam, LPARAM lparam);

    void create_controls();
    HWND create_control(const ControlSpec& row);
    void place(Control id);
    void apply_dpi();
    void style_tab_strip();
    void show_page(int page);
    void on_page_selected();
    void page_shown(PageShownBy by);  // what a page shown does: its size, then the focus
    void on_command(HWND from, int id, int code);
    void keep_focus_on_a_shown_control(Control clicked, const FocusPlace& focus_before);
    HWND first_control_window() const;
    bool shown_in_window(HWND child) const;
    void give_spoken_names();

    static constexpr UINT_PTR kGiveSpokenNames = 1;  // timer

    struct ControlState {
        HWND window = nullptr;
        int x = 0, y = 0, width = 0, height = 0;  // catalogue pixels
        bool visible = true;                      // its own visibility, whatever its page
    };

    HWND window_ = nullptr;
    int dpi_ = 96;
    SIZE outer_{};
    std::vector<ControlState> controls_;
    Fonts fonts_;
    PageBackground page_background_;
    std::unique_ptr<Toolkit> toolkit_;
    HWND focus_on_activation_ = nullptr;
};

}  // namespace machcalc
