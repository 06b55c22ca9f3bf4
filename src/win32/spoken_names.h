#pragma once
#include <windows.h>

#include <string_view>

namespace machcalc {

// What a screen reader is told of a control where its own text does not say it: a
// compute button reads "计算", a box has no text of its own to be named by, a result
// label shows only its result, a picture has no text at all.
struct SpokenName {
    std::string_view name;         // empty: the control's own (a label's text)
    std::string_view description;  // empty: none
    bool picture = false;          // spoken as a picture, not as a plain window
    // Named by its text as it is when asked, and spoken as a label: a result, which is
    // an edit (so that it can be selected), and Windows would name an edit after the
    // label before it.
    bool label_named_by_its_text = false;
};

// Serves the control's spoken name, description and kind to screen readers. They ask
// a window with WM_GETOBJECT, which the control then answers with an object of its own
// over the one Windows makes for it: the way of naming a control that wine serves too
// (it answers annotations of the accessibility library with "not implemented"). The
// library is loaded only when a screen reader first asks.
void give_spoken_name(HWND control, const SpokenName& spoken);

}  // namespace machcalc
