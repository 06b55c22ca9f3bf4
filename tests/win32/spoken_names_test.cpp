// What a screen reader hears of the Windows window: each control's name, description
// and kind read back through Active Accessibility, and the event that announces a new
// result. Read in the program's own process: wine hands the objects to no other.
#include <gtest/gtest.h>
#include <windows.h>
#include <oleacc.h>

#include <string>
#include <vector>

#include "rules/accessible_names.h"
#include "support/widget_cases.h"
#include "utf16/utf16.h"
#include "win32/control_ids.h"
#include "win32/material_box.h"
#include "window_driver.h"

namespace machcalc::testing {

void PrintTo(const EndToEndCase& row, std::ostream* out);

namespace {

using enum Control;

struct Heard {
    std::string name;
    std::string description;
    LONG role = 0;
};

std::string taken(BSTR text) {
    std::string read = text ? utf8(std::wstring(text, SysStringLen(text))) : std::string();
    SysFreeString(text);
    return read;
}

Heard heard_from(IAccessible* object) {
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    Heard heard;
    BSTR text = nullptr;
    if (SUCCEEDED(object->get_accName(self, &text))) heard.name = taken(text);
    text = nullptr;
    if (SUCCEEDED(object->get_accDescription(self, &text))) heard.description = taken(text);
    VARIANT role{};
    if (SUCCEEDED(object->get_accRole(self, &role)) && role.vt == VT_I4) heard.role = role.lVal;
    object->Release();
    return heard;
}

// As a screen reader asks a window. The test starts no COM of its own: the window
// starts it when it first answers, as it must for a screen reader in another process.
Heard heard(HWND window) {
    IAccessible* object = nullptr;
    const HRESULT result =
        AccessibleObjectFromWindow(window, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&object));
    if (FAILED(result) || !object) {
        ADD_FAILURE() << "no accessible object: " << std::hex << result;
        return {};
    }
    return heard_from(object);
}

// What Windows itself answers for the window, without the window's own answers.
Heard standard(HWND window) {
    IAccessible* object = nullptr;
    if (FAILED(CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&object))))
        return {};
    return heard_from(object);
}

// The window gives its controls their names once its first frame is out; until then a
// screen reader hears Windows' own. Waits for them as a screen reader asking again would.
void wait_for_spoken_names(StartedWindow& w) {
    const HWND button = w.get(长方体计算按钮);
    for (int i = 0; i < 250 && heard(button).name != accessible_name(长方体计算按钮); ++i) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        w.pump();
    }
}

TEST(SpokenNamesTest, ControlsAreHeardByTheirSharedNamesInTheirOwnRoles) {
    StartedWindow w;
    wait_for_spoken_names(w);
    int named = 0;
    for (const ControlSpec& row : catalogue()) {
        const std::string_view name = accessible_name(row.id);
        if (name.empty()) continue;
        ++named;
        const Heard control = heard(w.get(row.id));
        EXPECT_EQ(control.name, name) << row.name;
        if (row.kind == ControlKind::PictureBox)
            EXPECT_EQ(control.role, ROLE_SYSTEM_GRAPHIC) << row.name;
        else
            EXPECT_EQ(control.role, standard(w.get(row.id)).role) << row.name;
    }
    EXPECT_GT(named, 0);
}

// The focus is in a material box's text field, not on the box.
TEST(SpokenNamesTest, AMaterialBoxsTextFieldIsHeardAsTheBox) {
    StartedWindow w;
    wait_for_spoken_names(w);
    for (Control box : {长方形比重组合框, 圆柱比重组合框, 六角比重组合框})
        EXPECT_EQ(heard(material_box_text_field(w.get(box))).name, accessible_name(box)) << spec_of(box).name;
}

TEST(SpokenNamesTest, AResultIsHeardByItsLineAndDescribedByWhatItIs) {
    StartedWindow w;
    wait_for_spoken_names(w);
    for (const ControlSpec& row : catalogue()) {
        if (!shows_result(row.id)) continue;
        const Heard result = heard(w.get(row.id));
        EXPECT_EQ(result.name, w.text(row.id)) << row.name;
        EXPECT_FALSE(result.description.empty()) << row.name;
        EXPECT_EQ(result.description, accessible_description(row.id)) << row.name;
    }
}

TEST(SpokenNamesTest, ADiagramWindowsPictureSaysWhatItShows) {
    StartedWindow w;
    std::vector<std::string> pictures;
    ModalWatcher watcher(w.window.handle(), [&](HWND window) {
        const Heard picture = heard(GetDlgItem(window, control_id(图片框1)));
        EXPECT_EQ(picture.role, ROLE_SYSTEM_GRAPHIC);
        pictures.push_back(picture.name);
    });
    w.click(圆弧类型单选框2R);
    w.click(圆弧类型单选框4R);
    EXPECT_EQ(pictures, (std::vector<std::string>{"2R示意图：两端为整圆弧的长槽轮廓", "4R示意图：四角倒圆角R的长方形"}));
}

// Name changes of one control's own object (not of its window, which Windows reports
// for any new text), as a screen reader receives them while it lives.
class NameChanges {
public:
    explicit NameChanges(HWND control) : control_(control) {
        recording_ = this;
        hook_ = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, on_event,
                                GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    }
    ~NameChanges() {
        UnhookWinEvent(hook_);
        recording_ = nullptr;
    }
    NameChanges(const NameChanges&) = delete;
    NameChanges& operator=(const NameChanges&) = delete;

    bool hooked() const { return hook_ != nullptr; }
    int count() const { return count_; }
    const std::string& name_when_last_changed() const { return name_; }

private:
    static void CALLBACK on_event(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD) {
        if (!recording_ || window != recording_->control_ || object != OBJID_CLIENT || child != CHILDID_SELF)
            return;
        ++recording_->count_;
        recording_->name_ = heard(window).name;
    }

    static inline NameChanges* recording_ = nullptr;
    HWND control_;
    HWINEVENTHOOK hook_;
    int count_ = 0;
    std::string name_;
};

class ResultAnnouncementTest : public ::testing::TestWithParam<EndToEndCase> {};

// Each compute that writes a line announces it once, also when the line is the same
// as before; a notice leaves the line, and says nothing of it.
TEST_P(ResultAnnouncementTest, EachComputedLineIsAnnouncedOnce) {
    const EndToEndCase& row = GetParam();
    StartedWindow w;
    ModalWatcher watcher(w.window.handle());
    NameChanges changes(w.get(row.label));
    ASSERT_TRUE(changes.hooked());
    w.run(row.steps);
    const int per_compute = row.notice.empty() ? 1 : 0;
    EXPECT_EQ(changes.count(), per_compute);
    w.run(row.steps.last(1));
    EXPECT_EQ(changes.count(), 2 * per_compute);
    if (per_compute) {
        EXPECT_EQ(changes.name_when_last_changed(), row.line);
    }
}

INSTANTIATE_TEST_SUITE_P(Calculations, ResultAnnouncementTest, ::testing::ValuesIn(kEndToEndCases));

}  // namespace
}  // namespace machcalc::testing
