/*
 * Holds a top-level window at a set outer size. It watches the window and, once it exists, the
 * native window for show, move, expose and activation events, and on each one sizes the client
 * area to the outer size less the frame margins. set stores the size and applies it at once.
 */
#include "qt/outer_size.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace machcalc {

FixedOuterSize::FixedOuterSize(QWidget* window) : QObject(window), window_(window) {
    window_->installEventFilter(this);
}

void FixedOuterSize::set(QSize outer) {
    outer_ = outer;
    apply();
}

bool FixedOuterSize::eventFilter(QObject* watched, QEvent* event) {
    const bool may_change_frame = event->type() == QEvent::Show || event->type() == QEvent::Move ||
                                  event->type() == QEvent::Expose || event->type() == QEvent::WindowActivate;
    if (may_change_frame && (watched == window_ || watched == window_->windowHandle())) apply();
    return QObject::eventFilter(watched, event);
}

void FixedOuterSize::apply() {
    QWindow* handle = window_->windowHandle();
    // A window manager frames the window after it is shown, without moving it: the
    // native window's expose events tell when the frame may have arrived.
    if (handle && !watching_handle_) {
        handle->installEventFilter(this);
        watching_handle_ = true;
    }
    // Until the native window exists there are no margins, so the client size equals the outer
    // size until a later event corrects it.
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    const QSize client(outer_.width() - frame.left() - frame.right(), outer_.height() - frame.top() - frame.bottom());
    // Skipped when the window is already fixed at that size, so repeated events change nothing.
    if (window_->size() != client || window_->minimumSize() != client) window_->setFixedSize(client);
}

void centre_on_screen(QWidget* window, QSize outer) {
    const QScreen* screen = window->screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // Centred by the outer size, not the widget's: an area 1920 wide at x 0 with an outer width of
    // 400 gives x 760.
    window->move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
}

}  // namespace machcalc
