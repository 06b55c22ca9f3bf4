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

    // Takes the tab control's present look (after a DPI or theme change, or a resize).
    void capture(HWND tab_control);
    // The brush for painting the control's background into dc.
    HBRUSH brush_for(HWND control, HDC dc) const;

private:
    HWND tab_control_ = nullptr;
    HBRUSH brush_ = nullptr;
};

}  // namespace machcalc
