/*
 * Builds the Qt widget for one catalogue row. make_widget picks the widget class from the row's
 * kind, and the multi-line box and the buttons have helpers of their own. create_control then
 * applies the row's name, geometry and font, and the screen reader's name and description from the
 * rules. The caller supplies the parent, so the new widget belongs to it.
 */
#include "qt/control_factory.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "qt/decimal_entry_box.h"
#include "qt/fonts.h"
#include "qt/material_box.h"
#include "qt/picture_box.h"
#include "qt/qt_text.h"
#include "qt/result_label.h"
#include "rules/accessible_names.h"
#include "rules/button_caption.h"

namespace machcalc {
namespace {

QWidget* about_box(const ControlSpec& row, QWidget* parent) {
    auto* box = new QPlainTextEdit(parent);
    box->setPlainText(qt_text(row.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves the focus on instead of typing a tab character into the box.
    box->setTabChangesFocus(true);
    // The base colour takes the window colour, so the box looks like part of the window rather
    // than an edit field.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    box->setPalette(palette);
    return box;
}

QWidget* button(const ControlSpec& row, QWidget* parent) {
    const QFontMetrics metrics(font_for(row.font));
    // button_caption gets the newline to break with and this width test, which measures a
    // candidate line in the row's own font.
    const auto fits = [&](std::string_view text, int width) { return metrics.horizontalAdvance(qt_text(text)) <= width; };
    return new QPushButton(qt_text(button_caption(row, "\n", fits)), parent);
}

QWidget* make_widget(const ControlSpec& row, QWidget* parent) {
    const QString text = qt_text(row.text);
    switch (row.kind) {
        case ControlKind::Label:
        case ControlKind::TransparentLabel:
            if (shows_result(row.id)) return new ResultLabel(text, parent);
            return new QLabel(text, parent);
        case ControlKind::EditBox: return new QLineEdit(parent);
        case ControlKind::DecimalBox: return new DecimalEntryBox(parent);
        case ControlKind::MultiLineEdit: return about_box(row, parent);
        case ControlKind::MaterialBox: return new MaterialBox(parent);
        case ControlKind::Button: return button(row, parent);
        case ControlKind::RadioButton: return new QRadioButton(text, parent);
        case ControlKind::GroupBox: return new QGroupBox(text, parent);
        // Every picture box made from the catalogue shows the triangle picture.
        case ControlKind::PictureBox: return new PictureBox(Picture::Triangle, parent);
        case ControlKind::TabControl: break;
    }
    // A tab-control row, or any kind the switch does not return for, gets an empty plain widget.
    return new QWidget(parent);
}

}  // namespace

QWidget* create_control(const ControlSpec& row, QWidget* parent) {
    QWidget* widget = make_widget(row, parent);
    widget->setObjectName(qt_text(row.name));
    widget->setGeometry(row.x, row.y, row.width, row.height);
    widget->setFont(font_for(row.font));
    widget->setAccessibleName(qt_text(accessible_name(row.id)));
    widget->setAccessibleDescription(qt_text(accessible_description(row.id)));
    return widget;
}

}  // namespace machcalc
