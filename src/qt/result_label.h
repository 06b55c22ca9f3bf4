#pragma once
#include <QLabel>

namespace machcalc {

// A label that shows a calculation's result. The user can select the result with the
// mouse to copy it, yet the label never takes the focus: the Tab order stays as it was
// and a click on the result leaves the box being typed in focused. A screen reader
// speaks the label's accessible name (which result it holds) and the result itself as
// the description, since a label's accessible name hides its text.
class ResultLabel : public QLabel {
public:
    ResultLabel(const QString& text, QWidget* parent);
    void show_result(const QString& text);
};

}  // namespace machcalc
