#include "qt/decimal_entry_box.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <algorithm>

#include "entry/decimal_entry_box.h"
#include "qt/qt_text.h"

namespace machcalc {
namespace {

QString typed_text(const QString& typed) { return qt_text(decimal_box_typed_text(typed.toStdString())); }

}  // namespace

void DecimalEntryBox::keyPressEvent(QKeyEvent* event) {
    const QString kept = typed_text(event->text());
    if (kept == event->text()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    if (kept.isEmpty()) return;
    QKeyEvent mapped(event->type(), event->key(), event->modifiers(), kept, event->isAutoRepeat(),
                     static_cast<quint16>(event->count()));
    QLineEdit::keyPressEvent(&mapped);
}

void DecimalEntryBox::inputMethodEvent(QInputMethodEvent* event) {
    const QString commit = typed_text(event->commitString());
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
    const QString normalised = qt_text(decimal_box_normalised_text(text().toStdString()));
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
