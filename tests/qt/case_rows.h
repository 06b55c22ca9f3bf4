#pragma once
// Rows of a Qt Test data function from a shared case table (tests/support/).
#include <QTest>
#include <cstddef>
#include <string>

namespace machcalc::testing {

// One row per case, named after the case; the test reads the case by its "row".
template <class Case, std::size_t N>
void add_rows(const Case (&cases)[N]) {
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < N; ++i) QTest::newRow(std::string(cases[i].name).c_str()) << static_cast<int>(i);
}

}  // namespace machcalc::testing
