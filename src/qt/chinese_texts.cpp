/*
 * Loads Qt's own Chinese texts from the system's Qt translations directory and installs them.
 */
#include "qt/chinese_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace machcalc {

void install_qt_chinese_texts(QCoreApplication& app) {
    // The application owns the translator, and a failed load deletes it.
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace machcalc
