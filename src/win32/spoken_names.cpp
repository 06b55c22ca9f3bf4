#include "win32/spoken_names.h"

#include <initguid.h>
#include <oleacc.h>

#include "win32/utf16.h"

namespace machcalc {
namespace {

void annotate(IAccPropServices* services, HWND control, const GUID& property, std::string_view text) {
    if (!services || text.empty()) return;
    services->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, property, utf16(text).c_str());
}

}  // namespace

void SpokenNames::start() {
    if (started_) return;
    started_ = true;
    com_started_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                reinterpret_cast<void**>(&services_))))
        services_ = nullptr;
}

SpokenNames::~SpokenNames() {
    if (services_) services_->Release();
    if (com_started_) CoUninitialize();
}

void SpokenNames::set_name(HWND control, std::string_view name) { annotate(services_, control, PROPID_ACC_NAME, name); }

void SpokenNames::set_description(HWND control, std::string_view description) {
    annotate(services_, control, PROPID_ACC_DESCRIPTION, description);
}

}  // namespace machcalc
