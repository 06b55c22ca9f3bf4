#pragma once
#include <windows.h>

namespace machcalc {

// Puts `procedure` in front of a control's own window procedure and returns the one it
// replaced, which `procedure` passes every message on to with CallWindowProcW.
//
// The controls made at start are subclassed this way rather than with comctl32's
// SetWindowSubclass, which looks its chain up in a window property on every message:
// under wine each look-up is a round trip to the server, hundreds of them on the way to
// the first frame. Every control of one system class has the same procedure, so one
// remembered procedure serves all controls of a kind.
inline WNDPROC replace_window_procedure(HWND control, WNDPROC procedure) {
    return reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

}  // namespace machcalc
