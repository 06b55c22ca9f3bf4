/*
 * Sets a window's icon once, after its first paint. A helper object filters the window's events
 * and drops its filter at the first paint event. It then queues the icon assignment to run after
 * that paint and deletes itself. Being the window's child, it is also freed with the window.
 */
#include "qt/window_icon.h"

#include <QEvent>
#include <QIcon>
#include <QWidget>
#include <utility>

namespace machcalc {
namespace {

class IconAfterFirstFrame : public QObject {
public:
    IconAfterFirstFrame(QWidget* window, QString icon_resource)
        : QObject(window), window_(window), icon_resource_(std::move(icon_resource)) {
        window_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Paint) {
            // Removed at once, so that later paints queue nothing more.
            window_->removeEventFilter(this);
            // Queued, so that it runs after the frame being painted has been shown.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    window_->setWindowIcon(QIcon(icon_resource_));
                    // deleteLater rather than delete, since this lambda is still running inside
                    // the object.
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* window_;
    QString icon_resource_;
};

}  // namespace

void set_icon_after_first_frame(QWidget* window, const QString& icon_resource) {
    new IconAfterFirstFrame(window, icon_resource);
}

}  // namespace machcalc
