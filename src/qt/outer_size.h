#pragma once
#include <QObject>
#include <QSize>

class QWidget;

namespace machcalc {

// Keeps a top-level window at a fixed outer size, frame and caption included, the way
// the window rules give sizes. The frame is known only once the window system has
// framed the window, so the client size is worked out again whenever the window is
// shown or moved. The user cannot resize the window.
class FixedOuterSize : public QObject {
public:
    explicit FixedOuterSize(QWidget* window);
    void set(QSize outer);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();

    QWidget* window_;
    QSize outer_;
    bool watching_handle_ = false;
};

// Moves the window so that a window of the given outer size is centred on its screen.
void centre_on_screen(QWidget* window, QSize outer);

}  // namespace machcalc
