#include "win32/accessibility_library.h"

#include <objbase.h>

#include <optional>
#include <string>

namespace machcalc {
namespace {

// From the system folder only: the program is often run from a downloads folder or a
// USB stick, where a library of the same name could lie beside it.
HMODULE load_system_library(const wchar_t* name) {
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return nullptr;
    return LoadLibraryW((std::wstring(folder, length) + L"\\" + name).c_str());
}

template <typename Function>
bool resolve(HMODULE library, const char* name, Function& function) {
    if (!library) return false;
    // Through a plain function type, which any function pointer converts to and from.
    function = reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
    return function != nullptr;
}

std::optional<AccessibilityLibrary> load() {
    AccessibilityLibrary library{};
    const HMODULE oleacc = load_system_library(L"oleacc.dll");
    const HMODULE automation = load_system_library(L"oleaut32.dll");
    if (!resolve(oleacc, "CreateStdAccessibleObject", library.create_standard_object) ||
        !resolve(oleacc, "LresultFromObject", library.lresult_from_object) ||
        !resolve(automation, "SysAllocString", library.allocate_string))
        return std::nullopt;
    // Kept up until the program ends, as the libraries are: a screen reader may ask again
    // at any time.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    return library;
}

}  // namespace

const AccessibilityLibrary* accessibility_library() {
    static const std::optional<AccessibilityLibrary> library = load();
    return library ? &*library : nullptr;
}

}  // namespace machcalc
