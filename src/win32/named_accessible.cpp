/*
 * Wraps the IAccessible that Windows makes for a control in a COM object that answers the
 * control's own name, description and role from OwnAnswers. It forwards every other IAccessible
 * and IDispatch call unchanged to the wrapped object. make_named_accessible creates it holding one
 * reference, and the wrapper takes over one reference to the standard object, which it releases
 * only when its own count reaches zero. Returned strings are made by the caller-supplied
 * allocate_string function, so the caller decides which library allocates the BSTRs.
 */
#include "win32/named_accessible.h"

#include <utility>

namespace machcalc {
namespace {

// A VT_I4 CHILDID_SELF asks about the object itself. Any other child id or variant type is a
// question about a child element and goes to the standard object.
bool is_self(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

class NamedAccessible final : public IAccessible {
public:
    NamedAccessible(IAccessible* standard, OwnAnswers own, AllocateString allocate_string)
        : standard_(standard), own_(std::move(own)), allocate_string_(allocate_string) {}
    // A copy would share standard_ without adding a reference, and each copy's destructor would
    // release it again.
    NamedAccessible(const NamedAccessible&) = delete;
    NamedAccessible& operator=(const NamedAccessible&) = delete;

    // IUnknown. Only the interfaces it answers itself: another of the standard object's
    // would lead a client back to the standard answers.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (!object) return E_POINTER;
        if (IsEqualIID(iid, __uuidof(IUnknown)) || IsEqualIID(iid, __uuidof(IDispatch)) ||
            IsEqualIID(iid, __uuidof(IAccessible))) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // The interlocked operations keep the count right when clients on different threads add and
    // release references at the same time.
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG left = InterlockedDecrement(&references_);
        // The return value comes from the local copy because the member is gone once the object
        // has been deleted.
        if (left == 0) delete this;
        return static_cast<ULONG>(left);
    }

    // IDispatch.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return standard_->GetTypeInfoCount(count); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return standard_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override {
        return standard_->GetIDsOfNames(iid, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters,
                                     VARIANT* result, EXCEPINFO* exception, UINT* argument_error) override {
        return standard_->Invoke(member, iid, locale, flags, parameters, result, exception, argument_error);
    }

    // IAccessible: the own answers.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        // An empty own name, or a question about a child, falls back to the standard object's
        // answer.
        if (is_self(child) && !own_.name.empty()) return answer(own_.name, name);
        return standard_->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        if (is_self(child) && !own_.description.empty()) return answer(own_.description, description);
        return standard_->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        // An unset optional means no role of its own, so the standard object answers.
        if (!is_self(child) || !own_.role) return standard_->get_accRole(child, role);
        if (!role) return E_POINTER;
        role->vt = VT_I4;
        role->lVal = *own_.role;
        return S_OK;
    }

    // IAccessible: the standard answers.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return standard_->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override { return standard_->get_accChildCount(count); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        return standard_->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return standard_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        return standard_->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return standard_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return standard_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override { return standard_->get_accFocus(child); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
        return standard_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return standard_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override { return standard_->accSelect(flags, child); }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override {
        return standard_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG left, LONG top, VARIANT* child) override {
        return standard_->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return standard_->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return standard_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return standard_->put_accValue(child, value);
    }

private:
    // Being private, the destructor runs only through Release. It drops the reference to the
    // standard object that was taken over at construction.
    ~NamedAccessible() { standard_->Release(); }

    HRESULT answer(const std::wstring& text, BSTR* out) const {
        if (!out) return E_POINTER;
        *out = allocate_string_(text.c_str());
        // A null string from the allocator is reported as out of memory, not as an empty name.
        return *out ? S_OK : E_OUTOFMEMORY;
    }

    IAccessible* standard_;
    OwnAnswers own_;
    AllocateString allocate_string_;
    // The count starts at 1, and that reference is the one handed to make_named_accessible's
    // caller.
    LONG references_ = 1;
};

}  // namespace

IAccessible* make_named_accessible(IAccessible* standard, OwnAnswers own, AllocateString allocate_string) {
    // standard is not AddRef'd here because the caller's own reference moves into the wrapper.
    return new NamedAccessible(standard, std::move(own), allocate_string);
}

}  // namespace machcalc
