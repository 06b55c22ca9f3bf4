#pragma once
#include <QLabel>

namespace machcalc {

// A label that shows a calculation's result. The user can select the result with the
// mouse to copy it, yet the label never takes the focus: the Tab order stays as it was
// and a click on the result leaves the box being typed in focused. Its accessible name
// is its text, so a screen reader hears of every new result; the description says
// which result it is.
class ResultLabel : public QLabel {
    Q_OBJECT

public:
    ResultLabel(const QString& text, QWidget* parent);
    void show_result(const QString& text);
};

}  // namespace machcalc
