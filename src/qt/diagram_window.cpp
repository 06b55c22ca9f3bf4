/*
 * Builds a diagram dialog on the stack, places its picture, fixes its outer size and centres it,
 * then blocks in exec until it is closed.
 */
#include "qt/diagram_window.h"

#include <QDialog>
#include <QIcon>

#include "qt/outer_size.h"
#include "qt/picture_box.h"
#include "qt/qt_text.h"

namespace machcalc {

void run_diagram_window(const DiagramWindowSpec& diagram, QWidget& owner) {
    QDialog window(&owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowCloseButtonHint);
    window.setWindowTitle(qt_text(diagram.title));
    window.setWindowIcon(QIcon(QStringLiteral(":/assets/diagram.ico")));
    window.setWindowModality(Qt::ApplicationModal);

    // The picture is a child of the dialog, so it is destroyed with the dialog when the call
    // returns.
    auto* picture = new PictureBox(diagram.picture, &window);
    picture->setObjectName(QStringLiteral("图片框1"));
    picture->setAccessibleName(qt_text(diagram.picture_name));
    picture->setGeometry(diagram.picture_x, diagram.picture_y, diagram.picture_width, diagram.picture_height);

    // The same outer size both fixes the window's size and centres it.
    const QSize outer(diagram.width, diagram.height);
    FixedOuterSize size(&window);
    size.set(outer);
    centre_on_screen(&window, outer);
    window.exec();
}

}  // namespace machcalc
