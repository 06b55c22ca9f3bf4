#include "qt/result_label.h"

#include <QAccessible>

namespace machcalc {

ResultLabel::ResultLabel(const QString& text, QWidget* parent) : QLabel(parent) {
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Selectable text would otherwise give the label click focus.
    setFocusPolicy(Qt::NoFocus);
    show_result(text);
}

void ResultLabel::show_result(const QString& text) {
    setText(text);
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

}  // namespace machcalc
