/*
 * Shows one picture in a modal dialog of fixed outer size, centred on screen, and returns only
 * after the user closes it.
 */
#include "shell/qt/diagram_window.h"

#include <QDialog>
#include <QIcon>

#include "shell/qt/outer_size.h"
#include "shell/qt/picture_box.h"

namespace machcalc {

void run_diagram_window(const DiagramWindowSpec& spec) {
    // CustomizeWindowHint keeps only the title-bar parts listed here: a title, the system menu and
    // a close button.
    QDialog window(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                Qt::WindowCloseButtonHint);
    window.setWindowTitle(QString::fromUtf8(spec.title.data(), static_cast<qsizetype>(spec.title.size())));
    window.setWindowIcon(QIcon(QStringLiteral(":/assets/diagram.ico")));
    window.setWindowModality(Qt::ApplicationModal);

    auto* picture = new PictureBox(spec.picture, &window);
    picture->setObjectName(QStringLiteral("图片框1"));
    picture->setGeometry(spec.picture_x, spec.picture_y, spec.picture_width, spec.picture_height);

    const QSize outer(spec.width, spec.height);
    FixedOuterSize size(&window);
    size.set(outer);
    centre_on_screen(&window, outer);
    // exec blocks until the dialog closes; the picture, parented to the dialog, is destroyed with
    // it when the function returns.
    window.exec();
}

}  // namespace machcalc
