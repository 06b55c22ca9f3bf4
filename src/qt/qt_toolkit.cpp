/*
 * Carries out the toolkit's calls on the main window's Qt widgets. Each call looks up the widget
 * for a control id and picks its behaviour by the widget's type with qobject_cast. A read returns
 * an empty string, -1 or false when the widget is not of a handled type, and most writes then do
 * nothing. set_visible, set_top and set_height act on any widget.
 */
#include "qt/qt_toolkit.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>

#include "qt/diagram_window.h"
#include "qt/main_window.h"
#include "qt/material_box.h"
#include "qt/qt_text.h"
#include "qt/result_label.h"
#include "qt/tab_control.h"

namespace machcalc {

std::string QtToolkit::text(Control id) const {
    QWidget* widget = window_.control(id);
    if (auto* box = qobject_cast<QLineEdit*>(widget)) return box->text().toStdString();
    // For an editable box this is the text the field shows, whether typed or picked.
    if (auto* box = qobject_cast<MaterialBox*>(widget)) return box->currentText().toStdString();
    if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) return box->toPlainText().toStdString();
    // A ResultLabel is a QLabel, so its text is read here as well.
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text().toStdString();
    return {};
}

int QtToolkit::list_selection(Control id) const {
    auto* box = qobject_cast<MaterialBox*>(window_.control(id));
    return box ? box->selection() : -1;
}

bool QtToolkit::checked(Control id) const {
    auto* button = qobject_cast<QAbstractButton*>(window_.control(id));
    return button && button->isChecked();
}

int QtToolkit::current_page() const { return window_.tabs().current_page(); }

void QtToolkit::set_caption(Control id, std::string_view text) {
    QWidget* widget = window_.control(id);
    // Tested before QLabel, since a ResultLabel is one; show_result also announces a result equal
    // to the one already shown.
    if (auto* result = qobject_cast<ResultLabel*>(widget))
        result->show_result(qt_text(text));
    else if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(qt_text(text));
}

void QtToolkit::set_checked(Control id) {
    // Only ever sets the check, never clears it.
    if (auto* button = qobject_cast<QAbstractButton*>(window_.control(id))) button->setChecked(true);
}

void QtToolkit::set_visible(Control id, bool visible) { window_.control(id)->setVisible(visible); }

void QtToolkit::set_top(Control id, int top) {
    QWidget* widget = window_.control(id);
    // Only the vertical position changes; x and the size keep their values.
    widget->move(widget->x(), top);
}

void QtToolkit::set_height(Control id, int height) {
    QWidget* widget = window_.control(id);
    widget->resize(widget->width(), height);
}

void QtToolkit::set_window_size(int width, int height) { window_.set_outer_size(QSize(width, height)); }

void QtToolkit::notice_box(std::string_view text, std::string_view caption) {
    QMessageBox box(QMessageBox::Warning, qt_text(caption), qt_text(text), QMessageBox::Ok, &window_);
    // exec blocks until the user closes the box, which has the main window as its parent.
    box.exec();
}

void QtToolkit::open_modal_window(const DiagramWindowSpec& diagram) { run_diagram_window(diagram, window_); }

}  // namespace machcalc
