#pragma once

class QCoreApplication;

namespace machcalc {

// Qt's own texts in Chinese, such as the notice box's button "确定", from the Qt
// translations the system carries; where they are missing the texts stay English.
void install_qt_chinese_texts(QCoreApplication& app);

}  // namespace machcalc
