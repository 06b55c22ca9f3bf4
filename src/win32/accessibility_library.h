#pragma once
#include <windows.h>
#include <oleacc.h>

namespace machcalc {

// The few functions of Windows' accessibility library (oleacc) and of OLE automation
// that answering a screen reader takes. Importing them would load both libraries, and
// COM with them, before the first frame, for every user; they are loaded instead when a
// screen reader first asks a control about itself.
struct AccessibilityLibrary {
    HRESULT(WINAPI* create_standard_object)(HWND, LONG, REFIID, void**);
    LRESULT(WINAPI* lresult_from_object)(REFIID, WPARAM, LPUNKNOWN);
    BSTR(WINAPI* allocate_string)(const OLECHAR*);
};

// Loads the library, and starts COM on the calling thread (the window's: answering a
// screen reader hands it an object through COM), on the first call. Null where the
// system has no such library.
const AccessibilityLibrary* accessibility_library();

}  // namespace machcalc
