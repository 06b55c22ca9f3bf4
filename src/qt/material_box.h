#pragma once
#include <QComboBox>

namespace machcalc {

// An editable list of the five materials. Its list selection is the item last picked
// (0 at creation, while the text field is still empty) and -1 once the user types;
// the list itself never changes and typed text is taken literally.
class MaterialBox : public QComboBox {
public:
    explicit MaterialBox(QWidget* parent);
    int selection() const { return selection_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int selection_ = 0;
    // Set while the text field finishes editing: the combo box then looks the typed text
    // up among its items and reports a match as picked, which the user did not do.
    bool finishing_edit_ = false;
};

}  // namespace machcalc
