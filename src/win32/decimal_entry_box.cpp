#include "win32/decimal_entry_box.h"

#include <commctrl.h>
#include <imm.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "entry/number_reading.h"
#include "entry/number_text.h"
#include "entry/rounding.h"
#include "win32/utf16.h"
#include "win32/window_text.h"

namespace machcalc {
namespace {

constexpr UINT_PTR kSubclassId = 1;

bool accepted_character(wchar_t c) { return (c >= L'0' && c <= L'9') || c == L'-' || c == L'.'; }
bool printable(wchar_t c) { return c >= 0x20 && c != 0x7F; }

// The text the box shows for what it holds: the number's own text, empty for zero, or
// the unchanged text when its single is not finite (it then still reads as typed).
std::wstring normalised_text(const std::wstring& text) {
    const float value = to_single(decimal_box_number(utf8(text)));
    if (!std::isfinite(value)) return text;
    const std::string shown = number_text(value);
    return shown == "0" ? std::wstring() : utf16(shown);
}

// An input method's committed text goes through the same filter as typing.
void type_committed_text(HWND edit, HIMC context) {
    const LONG bytes = ImmGetCompositionStringW(context, GCS_RESULTSTR, nullptr, 0);
    if (bytes <= 0) return;
    std::wstring committed(static_cast<std::size_t>(bytes) / sizeof(wchar_t), L'\0');
    ImmGetCompositionStringW(context, GCS_RESULTSTR, committed.data(), static_cast<DWORD>(bytes));
    for (wchar_t c : committed)
        if (accepted_character(c)) SendMessageW(edit, WM_CHAR, c, 1);
}

LRESULT CALLBACK decimal_box_proc(HWND edit, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR) {
    switch (message) {
        case WM_CHAR:
        case WM_IME_CHAR: {
            const auto c = static_cast<wchar_t>(wparam);
            if (printable(c) && !accepted_character(c)) return 0;
            if (message == WM_IME_CHAR) return DefSubclassProc(edit, WM_CHAR, wparam, lparam);
            break;
        }
        case WM_IME_COMPOSITION:
            if (lparam & GCS_RESULTSTR) {
                if (const HIMC context = ImmGetContext(edit)) {
                    type_committed_text(edit, context);
                    ImmReleaseContext(edit, context);
                }
                lparam &= ~static_cast<LPARAM>(GCS_RESULTSTR | GCS_RESULTREADSTR | GCS_RESULTCLAUSE |
                                                GCS_RESULTREADCLAUSE);
                if (!lparam) return 0;
            }
            break;
        case WM_KILLFOCUS: normalise_decimal_entry_box(edit); break;
        case WM_NCDESTROY: RemoveWindowSubclass(edit, decimal_box_proc, kSubclassId); break;
    }
    return DefSubclassProc(edit, message, wparam, lparam);
}

}  // namespace

void make_decimal_entry_box(HWND edit) { SetWindowSubclass(edit, decimal_box_proc, kSubclassId, 0); }

void normalise_decimal_entry_box(HWND edit) {
    const std::wstring text = window_text(edit);
    const std::wstring normalised = normalised_text(text);
    if (normalised == text) return;
    DWORD start = 0, end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    SetWindowTextW(edit, normalised.c_str());
    const auto length = static_cast<DWORD>(normalised.size());
    SendMessageW(edit, EM_SETSEL, std::min(start, length), std::min(end, length));
}

}  // namespace machcalc
