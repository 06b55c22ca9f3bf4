#include "qt/material_box.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "material/density.h"
#include "qt/qt_text.h"

namespace machcalc {

MaterialBox::MaterialBox(QWidget* parent) : QComboBox(parent), selection_(kSelectionAtStart) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    for (const Material& material : DENSITY_TABLE) addItem(qt_text(material.name));
    setCurrentIndex(kSelectionAtStart);
    setEditText(QString());
    // An editable combo box takes typed text that equals an item as a pick of that item
    // once the text is confirmed or the box loses the focus. Here typed text stays
    // typed: "45" typed is a density of 45, the item "45" is steel.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
    connect(this, &QComboBox::activated, this, [this](int index) {
        selection_ = index;
        setEditText(itemText(index));
    });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { selection_ = -1; });
}

bool MaterialBox::list_shown() const { return view()->isVisible() || list_just_closed_; }

void MaterialBox::hidePopup() {
    QComboBox::hidePopup();
    list_just_closed_ = true;
    QTimer::singleShot(0, this, [this] { list_just_closed_ = false; });
}

void MaterialBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && list_just_closed_) {
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

}  // namespace machcalc
