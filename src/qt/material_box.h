#pragma once
#include <QComboBox>

namespace machcalc {

// An editable list of the five materials. Its list selection is the item last picked
// from the list (the first item at creation, while the text field is still empty) and -1 once the
// user types; the list itself never changes and typed text is taken literally.
class MaterialBox : public QComboBox {
    Q_OBJECT

public:
    explicit MaterialBox(QWidget* parent);
    int selection() const { return selection_; }
    // The list shows, or closed on a key that is still on its way to the box.
    bool list_shown() const;

    void hidePopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int selection_;
    // Set while the key that closed the list is still on its way: the list closes on
    // Esc before the key itself arrives here, and it must not go on to close the window.
    bool list_just_closed_ = false;
};

}  // namespace machcalc
