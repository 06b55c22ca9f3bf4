/*
 * Subclasses a control so that it answers WM_GETOBJECT requests for its client object with a
 * NamedAccessible built over the standard one. The answers are kept in a SpokenAnswers record
 * allocated in give_spoken_name, passed as subclass data and freed when the window is destroyed.
 * Each request builds a new object, so a control named by its text reports the text it shows at
 * that moment.
 */
#include "win32/spoken_names.h"

#include <commctrl.h>

#include "utf16/utf16.h"
#include "win32/accessibility_library.h"
#include "win32/named_accessible.h"
#include "win32/window_text.h"

namespace machcalc {
namespace {

constexpr UINT_PTR kSubclassId = 1;

bool asks_for_the_control_itself(LPARAM object_id) {
    // OBJID_CLIENT is negative, and the id sits in lparam's low 32 bits. Casting through DWORD to
    // LONG makes the comparison work when LPARAM is 64 bits wide.
    return static_cast<LONG>(static_cast<DWORD>(object_id)) == OBJID_CLIENT;
}

// What a control keeps to answer with.
struct SpokenAnswers {
    OwnAnswers own;
    bool named_by_its_text;
};

// What the control tells now: a control named by its text, by the text it shows.
OwnAnswers answers_now(HWND control, const SpokenAnswers& spoken) {
    OwnAnswers own = spoken.own;
    if (spoken.named_by_its_text) own.name = window_text(control);
    return own;
}

// The answer to WM_GETOBJECT, or 0 to let Windows answer with its standard object.
LRESULT answer(HWND control, WPARAM flags, const OwnAnswers& own) {
    const AccessibilityLibrary* library = accessibility_library();
    // Returning 0 when the library is unavailable lets Windows answer with its standard object.
    if (!library) return 0;
    IAccessible* standard = nullptr;
    if (FAILED(library->create_standard_object(control, OBJID_CLIENT, __uuidof(IAccessible),
                                               reinterpret_cast<void**>(&standard))))
        return 0;
    IAccessible* named = make_named_accessible(standard, own, library->allocate_string);
    const LRESULT result = library->lresult_from_object(__uuidof(IAccessible), flags, named);
    // On failure, lresult_from_object gives a negative HRESULT, so 0 is returned and default
    // handling answers.
    named->Release();  // the result holds a reference of its own
    return result > 0 ? result : 0;
}

LRESULT CALLBACK spoken_name_proc(HWND control, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                  DWORD_PTR data) {
    auto* spoken = reinterpret_cast<SpokenAnswers*>(data);
    switch (message) {
        case WM_GETOBJECT:
            if (asks_for_the_control_itself(lparam))
                if (const LRESULT result = answer(control, wparam, answers_now(control, *spoken))) return result;
            break;
        case WM_NCDESTROY:
            // The subclass is removed before its data is freed, so no later message reaches a
            // deleted record.
            RemoveWindowSubclass(control, spoken_name_proc, kSubclassId);
            delete spoken;
            break;
    }
    return DefSubclassProc(control, message, wparam, lparam);
}

}  // namespace

void give_spoken_name(HWND control, const SpokenName& spoken) {
    // With nothing to add, the control is left unsubclassed.
    if (spoken.name.empty() && spoken.description.empty() && !spoken.picture && !spoken.label_named_by_its_text)
        return;
    auto* answers = new SpokenAnswers{{utf16(spoken.name), utf16(spoken.description), std::nullopt},
                                      spoken.label_named_by_its_text};
    if (spoken.picture) answers->own.role = ROLE_SYSTEM_GRAPHIC;
    // This is set after the picture role, so the label role wins when both flags are set.
    if (spoken.label_named_by_its_text) answers->own.role = ROLE_SYSTEM_STATICTEXT;
    // If subclassing fails, the record is freed here because nothing else will ever free it.
    if (!SetWindowSubclass(control, spoken_name_proc, kSubclassId, reinterpret_cast<DWORD_PTR>(answers)))
        delete answers;
}

}  // namespace machcalc
