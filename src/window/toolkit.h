#pragma once
// What the handlers may do with the window: read and write controls by name, show a
// notice, open a diagram window. Nothing else of the window system is visible to them.
#include <string>
#include <string_view>

#include "window/catalogue.h"
#include "window/picture.h"

namespace machcalc {

// A small modal window that shows one picture in its picture box 图片框1.
struct DiagramWindowSpec {
    std::string_view title;
    Picture picture;
    std::string_view picture_name;  // what a screen reader says the picture shows
    int width = 445, height = 183;  // outer size
    int picture_x = 0, picture_y = 0, picture_width = 440, picture_height = 144;
};

class Toolkit {
public:
    virtual ~Toolkit() = default;

    virtual std::string text(Control) const = 0;       // UTF-8; a material box gives its text field
    virtual int list_selection(Control) const = 0;     // material box: 0..4, or -1
    virtual bool checked(Control) const = 0;           // radio button
    virtual int current_page() const = 0;              // 0..3

    virtual void set_caption(Control, std::string_view) = 0;
    virtual void set_checked(Control) = 0;
    virtual void set_visible(Control, bool) = 0;
    virtual void set_top(Control, int) = 0;            // relative to the parent
    virtual void set_height(Control, int) = 0;         // children keep their places
    virtual void set_window_size(int width, int height) = 0;  // main window, outer size

    // Modal for the whole application, exclamation icon, one OK button; returns when closed.
    virtual void notice_box(std::string_view text, std::string_view caption) = 0;
    // Creates the window, runs it modally and returns after the user has closed it.
    virtual void open_modal_window(const DiagramWindowSpec&) = 0;
};

}  // namespace machcalc
