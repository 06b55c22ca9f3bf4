#include <QApplication>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>

#include "qt/accessibility.h"
#include "qt/chinese_texts.h"
#include "qt/main_window.h"

namespace {

// Without a display Qt would abort with its own diagnostics; say plainly what to do.
bool display_available() {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

// The window's title reaches the X server twice, as UTF-8 and, for older window managers
// and tools, converted by Xlib through the C library's character set. With no locale set
// (minimal and container installs) that set is ASCII and the converted title comes out
// garbled, so such a start takes the UTF-8 character set every Debian system has.
void use_utf8_characters() {
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

}  // namespace

int main(int, char* argv[]) {
    if (!display_available()) {
        std::fputs("machcalc needs a graphical display, and none is set (DISPLAY is empty).\n"
                   "Run it from a desktop session, or on a virtual display (package xvfb): xvfb-run -a machcalc\n",
                   stderr);
        return 1;
    }
    // The program reads no command line, not even the toolkit's own options.
    int no_arguments = 1;
    QApplication app(no_arguments, argv);
    use_utf8_characters();  // after QApplication, which applies the environment's locale
    machcalc::install_qt_chinese_texts(app);
    machcalc::install_accessibility();
    // Lets the desktop match the window with its launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(MACHCALC_APP_ID));
    machcalc::MainWindow window;
    window.show();
    return app.exec();
}
