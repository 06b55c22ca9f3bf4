#pragma once
#include <windows.h>

#include <string_view>

struct IAccPropServices;

namespace machcalc {

// Tells screen readers (through Microsoft Active Accessibility annotations) what a
// control is when its own text does not say it: a compute button reads "计算", a
// result label shows only its result. Where the system offers no annotation service
// the controls keep the names Windows gives them. The service (COM and oleacc) starts
// only when start() is called, which the window does after its first frame: loading
// it first would hold up the first paint.
class SpokenNames {
public:
    SpokenNames() = default;
    ~SpokenNames();
    void start();
    bool started() const { return started_; }
    SpokenNames(const SpokenNames&) = delete;
    SpokenNames& operator=(const SpokenNames&) = delete;

    void set_name(HWND control, std::string_view name);
    void set_description(HWND control, std::string_view description);

private:
    IAccPropServices* services_ = nullptr;
    bool com_started_ = false;
    bool started_ = false;
};

}  // namespace machcalc
