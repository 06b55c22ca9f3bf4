#pragma once
#include <windows.h>

namespace machcalc {

// The look of the tab control's pages behind the controls on them. A themed tab
// control draws its pages in a colour (or gradient) of its own, not the window's: the
// labels, radio buttons and group boxes on a page paint their background with this
// brush, aligned to the tab control, so that the page shows through them.
class PageBackground {
public:
    PageBackground() = default;
    PageBackground(const PageBackground&) = delete;
    PageBackground& operator=(const PageBackground&) = delete;
    ~PageBackground();

    // The tab control's look is new (or changed with the DPI or theme, or its size): it
    // is taken again when a control next needs it. Taking it draws the tab control, and
    // its first themed drawing loads the theme's parts; so it is taken in the first
    // paint, where the tab control draws itself anyway, not before the window shows.
    void retake(HWND tab_control);
    // The brush for painting the control's background into dc.
    HBRUSH brush_for(HWND control, HDC dc);

private:
    void take();

    HWND tab_control_ = nullptr;
    HBRUSH brush_ = nullptr;
    bool taken_ = false;
};

}  // namespace machcalc
