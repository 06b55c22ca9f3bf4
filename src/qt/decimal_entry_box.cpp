/*
 * Filters what reaches the line edit through the box's typing rule. Key presses and input-method
 * commits are passed on unchanged, rewritten or dropped. normalise, run on focus loss or by a
 * caller, rewrites the text through decimal_box_made_whole and keeps the selection.
 */
#include "qt/decimal_entry_box.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

#include "entry/decimal_entry_box.h"
#include "qt/qt_text.h"
#include "rules/decimal_box.h"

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
    // The original event is consumed. A copy with the same key and modifiers carries the kept
    // text, and when the rule keeps nothing, nothing is typed.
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
    // The new event keeps the preedit and its attributes, but commits only the filtered text over
    // the same replacement range.
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(commit, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

void DecimalEntryBox::focusOutEvent(QFocusEvent* event) {
    normalise();
    QLineEdit::focusOutEvent(event);
}

void DecimalEntryBox::normalise() {
    // With no selection, the cursor position goes in as an empty range.
    const TextSelection selection = hasSelectedText() ? TextSelection{selectionStart(), selectionEnd()}
                                                      : TextSelection{cursorPosition(), cursorPosition()};
    const auto whole = decimal_box_made_whole(text().toStdString(), selection);
    if (!whole) return;
    setText(qt_text(whole->text));
    if (whole->selection.end > whole->selection.start)
        setSelection(whole->selection.start, whole->selection.end - whole->selection.start);
    else
        setCursorPosition(whole->selection.start);
}

}  // namespace machcalc
