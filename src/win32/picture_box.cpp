/*
 * A window class whose windows each own a PictureState, created in WM_NCCREATE from the Picture
 * passed as the creation parameter and freed in WM_NCDESTROY. Painting draws the two edges, then
 * reuses the cached scaled bitmap unless the inner size has changed, in which case scaled_picture
 * makes a new one. When no bitmap can be had, the inner area is filled black. The class is
 * registered once per process, on the first create_picture_box call.
 */
#include "win32/picture_box.h"

#include "win32/pictures.h"

namespace machcalc {
namespace {

constexpr wchar_t kClassName[] = L"MachcalcPictureBox";

// scaled is owned by the state and was made for exactly size. Both are replaced together.
struct PictureState {
    Picture picture;
    HBITMAP scaled = nullptr;
    SIZE size{};
};

PictureState* state_of(HWND box) { return reinterpret_cast<PictureState*>(GetWindowLongPtrW(box, GWLP_USERDATA)); }

void paint(HWND box, PictureState& state) {
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(box, &ps);
    RECT inner;
    GetClientRect(box, &inner);
    // BF_ADJUST shrinks inner after each edge, so a 100×80 client leaves a 96×76 area for the
    // picture.
    DrawEdge(dc, &inner, BDR_RAISEDINNER, BF_RECT | BF_ADJUST);
    DrawEdge(dc, &inner, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
    const SIZE size{inner.right - inner.left, inner.bottom - inner.top};
    // A failed build leaves scaled null, so the next paint tries again.
    if (!state.scaled || size.cx != state.size.cx || size.cy != state.size.cy) {
        if (state.scaled) DeleteObject(state.scaled);
        state.scaled = scaled_picture(state.picture, size.cx, size.cy);
        state.size = size;
    }
    if (state.scaled) {
        const HDC source = CreateCompatibleDC(dc);
        const HGDIOBJ previous = SelectObject(source, state.scaled);
        BitBlt(dc, inner.left, inner.top, size.cx, size.cy, source, 0, 0, SRCCOPY);
        SelectObject(source, previous);
        DeleteDC(source);
    } else {
        FillRect(dc, &inner, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    }
    EndPaint(box, &ps);
}

LRESULT CALLBACK picture_box_proc(HWND box, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_NCCREATE: {
            const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
            // The picture arrives as an integer packed into lpCreateParams by create_picture_box.
            const auto picture = static_cast<Picture>(reinterpret_cast<INT_PTR>(create->lpCreateParams));
            SetWindowLongPtrW(box, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new PictureState{picture}));
            break;
        }
        // Returning 1 skips erasing, because painting covers the whole client area and an erase
        // before it would flicker.
        case WM_ERASEBKGND: return 1;
        case WM_PAINT:
            if (PictureState* state = state_of(box)) {
                paint(box, *state);
                return 0;
            }
            break;
        case WM_NCDESTROY:
            if (PictureState* state = state_of(box)) {
                if (state->scaled) DeleteObject(state->scaled);
                delete state;
                // Clearing the pointer keeps any later message from reaching the freed state.
                SetWindowLongPtrW(box, GWLP_USERDATA, 0);
            }
            break;
    }
    return DefWindowProcW(box, message, wparam, lparam);
}

void register_class() {
    // A function-local static is initialised only once, even with concurrent callers, so
    // RegisterClassExW runs a single time.
    static const bool registered = [] {
        WNDCLASSEXW window_class{};
        window_class.cbSize = sizeof(window_class);
        window_class.lpfnWndProc = picture_box_proc;
        window_class.hInstance = GetModuleHandleW(nullptr);
        window_class.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512) /* IDC_ARROW */);
        window_class.lpszClassName = kClassName;
        return RegisterClassExW(&window_class) != 0;
    }();
    (void)registered;
}

}  // namespace

HWND create_picture_box(HWND parent, int control_id, Picture picture, RECT place) {
    register_class();
    return CreateWindowExW(0, kClassName, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, place.left, place.top,
                           place.right - place.left, place.bottom - place.top, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(control_id)), GetModuleHandleW(nullptr),
                           reinterpret_cast<void*>(static_cast<INT_PTR>(picture)));
}

}  // namespace machcalc
