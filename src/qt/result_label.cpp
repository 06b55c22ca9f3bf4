#include "qt/result_label.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>

namespace machcalc {

ResultLabel::ResultLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A click gives it the focus, so that Ctrl+C copies what the mouse selected; Tab
    // passes it by.
    setFocusPolicy(Qt::ClickFocus);
}

void ResultLabel::show_result(const QString& text) {
    // A label announces a new text as a new name itself, but not the same text set
    // again: a compute that gives the line already shown is announced here.
    if (text != this->text()) {
        setText(text);
        return;
    }
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

// The toolkit's label has a context menu only for links. This one is a read-only text
// field's, in the toolkit's own words, as the one the Windows build's result has.
void ResultLabel::contextMenuEvent(QContextMenuEvent* event) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copy = menu->addAction(QCoreApplication::translate("QWidgetTextControl", "&Copy"), this,
                                    [this] { QGuiApplication::clipboard()->setText(selectedText()); });
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(hasSelectedText());
    menu->addSeparator();
    menu->addAction(QCoreApplication::translate("QWidgetTextControl", "Select All"), this,
                    [this] { setSelection(0, static_cast<int>(text().size())); });
    menu->popup(event->globalPos());
    event->accept();
}

}  // namespace machcalc
