#pragma once
#include <windows.h>
#include <oleacc.h>

#include <optional>
#include <string>

namespace machcalc {

// What a control tells a screen reader in its own words; an empty or missing answer
// leaves the standard one.
struct OwnAnswers {
    std::wstring name;
    std::wstring description;
    std::optional<LONG> role;
};

using AllocateString = BSTR(WINAPI*)(const OLECHAR*);

// An IAccessible for a control that gives its own answers about the control itself and
// leaves every other question (state, value, place, children, actions) to `standard`,
// the object Windows makes for the control. It takes over the caller's reference to
// `standard` and is returned with one reference, the caller's.
IAccessible* make_named_accessible(IAccessible* standard, OwnAnswers own, AllocateString allocate_string);

}  // namespace machcalc
