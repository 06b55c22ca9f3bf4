#pragma once
// What a click on a compute button left behind: its result label's text and either no
// notice or exactly one, with the system's caption.
#include <gtest/gtest.h>

#include <string>

#include "in_memory/in_memory_window.h"

namespace machcalc::testing {

inline void expect_click_outcome(const InMemoryWindow& toolkit, Control label, const std::string& expected_label,
                                 const char* expected_notice) {
    EXPECT_EQ(toolkit.text(label), expected_label);
    if (!expected_notice) {
        EXPECT_TRUE(toolkit.notices().empty());
        return;
    }
    ASSERT_EQ(toolkit.notices().size(), 1u);
    EXPECT_EQ(toolkit.notices()[0], expected_notice);
    EXPECT_EQ(toolkit.notice_captions()[0], "信息提示");
}

}  // namespace machcalc::testing
