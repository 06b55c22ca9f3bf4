#include "qt/result_label.h"

#include <QAccessible>

namespace machcalc {

ResultLabel::ResultLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Selectable text would otherwise give the label click focus.
    setFocusPolicy(Qt::NoFocus);
}

void ResultLabel::show_result(const QString& text) {
    // A label announces a new text as a new name itself, but not the same text set
    // again: a compute that gives the line already shown is announced here.
    if (text != this->text()) {
        setText(text);
        return;
    }
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

}  // namespace machcalc
