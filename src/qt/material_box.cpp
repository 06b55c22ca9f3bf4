#include "qt/material_box.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "material/density.h"

namespace machcalc {

MaterialBox::MaterialBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    for (const Material& material : DENSITY_TABLE)
        addItem(QString::fromUtf8(material.name.data(), static_cast<qsizetype>(material.name.size())));
    setCurrentIndex(0);
    setEditText(QString());
    lineEdit()->installEventFilter(this);
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (finishing_edit_) return;
        selection_ = index;
        setEditText(itemText(index));
    });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { selection_ = -1; });
}

bool MaterialBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit()) {
        const auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
        const bool finishes_edit = event->type() == QEvent::FocusOut ||
                                   (key && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter));
        if (finishes_edit && !finishing_edit_) {
            finishing_edit_ = true;
            QTimer::singleShot(0, this, [this] { finishing_edit_ = false; });
        }
    }
    return QComboBox::eventFilter(watched, event);
}

}  // namespace machcalc
