/*
 * Subclasses an edit control so that only characters the box's typing rule keeps reach it. Typed
 * characters are filtered one at a time, while an input method's committed string is filtered as a
 * whole and replayed as WM_CHAR messages. When the box loses the focus, its text is rewritten in
 * place. Every box shares the single saved edit procedure, which make_decimal_entry_box must set
 * before the box gets any message.
 */
#include "win32/decimal_entry_box.h"

#include <imm.h>

#include <string>

#include "entry/decimal_entry_box.h"
#include "rules/decimal_box.h"
#include "utf16/utf16.h"
#include "win32/window_procedure.h"
#include "win32/window_text.h"

namespace machcalc {
namespace {

// The edit control's own procedure, the same for every box (window_procedure.h).
WNDPROC g_edit_procedure = nullptr;

// An input method's committed text goes through the same filter as typing.
void type_committed_text(HWND edit, HIMC context) {
    // A first call with no buffer returns the committed string's size in bytes, not characters.
    const LONG bytes = ImmGetCompositionStringW(context, GCS_RESULTSTR, nullptr, 0);
    if (bytes <= 0) return;
    // Bytes to UTF-16 units: 6 bytes gives 3 units.
    std::wstring committed(static_cast<std::size_t>(bytes) / sizeof(wchar_t), L'\0');
    ImmGetCompositionStringW(context, GCS_RESULTSTR, committed.data(), static_cast<DWORD>(bytes));
    // Each kept character comes back through decimal_box_proc as WM_CHAR.
    for (char c : decimal_box_typed_text(utf8(committed))) SendMessageW(edit, WM_CHAR, static_cast<WPARAM>(c), 1);
}

LRESULT CALLBACK decimal_box_proc(HWND edit, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_CHAR:
        case WM_IME_CHAR: {
            // One UTF-16 unit: the halves of a surrogate pair are dropped like any
            // character the box does not take.
            const std::optional<char32_t> kept = decimal_box_typed(static_cast<char32_t>(wparam));
            if (!kept) return 0;
            // A WM_IME_CHAR is passed on as WM_CHAR, so the edit inserts the kept character just
            // once.
            return CallWindowProcW(g_edit_procedure, edit, WM_CHAR, *kept, lparam);
        }
        case WM_IME_COMPOSITION:
            if (lparam & GCS_RESULTSTR) {
                if (const HIMC context = ImmGetContext(edit)) {
                    type_committed_text(edit, context);
                    ImmReleaseContext(edit, context);
                }
                // With the result flags cleared, the edit's own handler does not insert the
                // committed text a second time.
                lparam &= ~static_cast<LPARAM>(GCS_RESULTSTR | GCS_RESULTREADSTR | GCS_RESULTCLAUSE |
                                                GCS_RESULTREADCLAUSE);
                // If no flag is left, the message has nothing more for the edit.
                if (!lparam) return 0;
            }
            break;
        // Rewritten before the edit handles losing the focus itself.
        case WM_KILLFOCUS: normalise_decimal_entry_box(edit); break;
    }
    return CallWindowProcW(g_edit_procedure, edit, message, wparam, lparam);
}

}  // namespace

void make_decimal_entry_box(HWND edit) { g_edit_procedure = replace_window_procedure(edit, decimal_box_proc); }

void normalise_decimal_entry_box(HWND edit) {
    DWORD start = 0, end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const auto whole = decimal_box_made_whole(utf8(window_text(edit)),
                                              {static_cast<int>(start), static_cast<int>(end)});
    if (!whole) return;
    SetWindowTextW(edit, utf16(whole->text).c_str());
    SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(whole->selection.start),
                 static_cast<LPARAM>(whole->selection.end));
}

}  // namespace machcalc
