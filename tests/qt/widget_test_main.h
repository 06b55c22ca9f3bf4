#pragma once
// The main() of a widget test: the application set up as the program sets it up.
#include <QApplication>
#include <QTest>

#include "qt/accessibility.h"
#include "qt/chinese_texts.h"

#define MACHCALC_WIDGET_TEST_MAIN(TestObject)           \
    int main(int argc, char* argv[]) {                  \
        QApplication app(argc, argv);                   \
        app.setAttribute(Qt::AA_Use96Dpi, true);        \
        machcalc::install_qt_chinese_texts(app);        \
        machcalc::install_accessibility();              \
        TestObject test;                                \
        return QTest::qExec(&test, argc, argv);         \
    }
