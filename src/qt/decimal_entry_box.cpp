#include "qt/decimal_entry_box.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <cmath>

#include "entry/number_reading.h"
#include "entry/number_text.h"
#include "entry/rounding.h"

namespace machcalc {
namespace {

bool accepted_character(QChar c) { return (c >= u'0' && c <= u'9') || c == u'-' || c == u'.'; }

// The text a decimal entry box shows for what it holds: the number's own text, empty
// for zero, or the unchanged text when its single is not finite (so that it still
// reads as the value the user typed).
QString normalised_decimal_text(const QString& text) {
    const float value = to_single(decimal_box_number(text.toStdString()));
    if (!std::isfinite(value)) return text;
    const std::string shown = number_text(value);
    return shown == "0" ? QString() : QString::fromStdString(shown);
}

}  // namespace

void DecimalEntryBox::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    if (typed.size() == 1 && typed.at(0).isPrint() && !accepted_character(typed.at(0))) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DecimalEntryBox::inputMethodEvent(QInputMethodEvent* event) {
    QString commit = event->commitString();
    commit.removeIf([](QChar c) { return !accepted_character(c); });
    if (commit == event->commitString()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(commit, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

void DecimalEntryBox::focusOutEvent(QFocusEvent* event) {
    normalise();
    QLineEdit::focusOutEvent(event);
}

void DecimalEntryBox::normalise() {
    const QString normalised = normalised_decimal_text(text());
    if (normalised == text()) return;
    const int cursor = cursorPosition();
    const int selection_start = selectionStart();
    const int selection_length = selectedText().size();
    setText(normalised);
    const int length = static_cast<int>(normalised.size());
    if (selection_start >= 0 && selection_start < length) {
        setSelection(selection_start, std::min(selection_length, length - selection_start));
    } else {
        setCursorPosition(std::min(cursor, length));
    }
}

}  // namespace machcalc
