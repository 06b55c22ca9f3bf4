#pragma once
#include <QLineEdit>

namespace machcalc {

// An edit box for lengths. Typed keys and an input method's committed text go through
// the box's typing rule (entry/decimal_entry_box.h); pasting is not filtered; on losing
// the focus the text is rewritten as the number it starts with.
class DecimalEntryBox : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    // Rewrites the text as the number it starts with, as on losing the focus.
    void normalise();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace machcalc
