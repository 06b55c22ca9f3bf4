#pragma once
#include <QLineEdit>

namespace machcalc {

// An edit box for lengths: typing accepts only digits, "-" and "."; pasting is not
// filtered; on losing the focus the text is rewritten as the number it starts with.
class DecimalEntryBox : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void normalise();
};

}  // namespace machcalc
