/*
 * Keeps a snapshot of the tab control's client area as a pattern brush and lends it to controls on
 * the pages. brush_for offsets the brush so that each control's background lines up with the tab
 * control behind it.
 */
#include "win32/page_background.h"

namespace machcalc {

PageBackground::~PageBackground() {
    if (brush_) DeleteObject(brush_);
}

void PageBackground::retake(HWND tab_control) {
    tab_control_ = tab_control;
    // Clearing taken_ defers the new snapshot to the next brush_for call.
    taken_ = false;
}

void PageBackground::take() {
    taken_ = true;
    if (brush_) DeleteObject(brush_);
    brush_ = nullptr;
    RECT area;
    GetClientRect(tab_control_, &area);
    const HDC screen = GetDC(nullptr);
    const HDC dc = CreateCompatibleDC(screen);
    const HBITMAP picture = CreateCompatibleBitmap(screen, area.right, area.bottom);
    ReleaseDC(nullptr, screen);
    const HGDIOBJ previous = SelectObject(dc, picture);
    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
    // WM_PRINTCLIENT asks the tab control to paint its client area, background included, into the
    // memory bitmap.
    SendMessageW(tab_control_, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    SelectObject(dc, previous);
    DeleteDC(dc);
    brush_ = CreatePatternBrush(picture);
    DeleteObject(picture);
}

HBRUSH PageBackground::brush_for(HWND control, HDC dc) {
    // The snapshot is taken once per retake. taken_ is set even when taking fails, and the plain
    // button-face brush is then returned.
    if (!taken_ && tab_control_) take();
    if (!brush_) return GetSysColorBrush(COLOR_BTNFACE);
    POINT origin{0, 0};
    MapWindowPoints(control, tab_control_, &origin, 1);
    // The origin is the control's offset negated. A control at (40, 30) in the tab control gets
    // origin (-40, -30), so its pixel (0, 0) paints pattern pixel (40, 30).
    SetBrushOrgEx(dc, -origin.x, -origin.y, nullptr);
    return brush_;
}

}  // namespace machcalc
