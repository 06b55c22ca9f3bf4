#pragma once
#include <QLabel>

namespace machcalc {

// A label that shows a calculation's result. The user can select the result with the
// mouse and copy it with Ctrl+C or the label's context menu (复制); the label takes the
// focus from a click but is no stop of the Tab key. Its accessible name is its text,
// so a screen reader hears of every new result; the description says which result it
// is.
class ResultLabel : public QLabel {
    Q_OBJECT

public:
    ResultLabel(const QString& text, QWidget* parent);
    void show_result(const QString& text);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};

}  // namespace machcalc
