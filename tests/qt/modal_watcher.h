#pragma once
// Closes the modal windows a click opens, as a user would, and records what they
// showed, so that a test never hangs in a notice box or a diagram window.
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

namespace machcalc::testing {

struct SeenModal {
    QString title;
    QString text;                 // a notice's message
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;              // a notice's buttons
    QSize outer_size;             // frame included
    QRect picture;                // a diagram window's picture box 图片框1
    bool application_modal = false;
};

class ModalWatcher {
public:
    // `while_open` runs once for each modal window while it is still open.
    explicit ModalWatcher(std::function<void(QWidget*)> while_open = {}) : while_open_(std::move(while_open)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start(20);
    }

    const std::vector<SeenModal>& seen() const { return seen_; }

private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        // A new window may reuse the address of the one just closed: mark what was handled.
        if (!modal || modal->property("machcalc_seen").toBool()) return;
        modal->setProperty("machcalc_seen", true);
        SeenModal record;
        record.title = modal->windowTitle();
        record.outer_size = modal->frameGeometry().size();
        record.application_modal = modal->windowModality() == Qt::ApplicationModal;
        if (auto* picture = modal->findChild<QWidget*>(QStringLiteral("图片框1"))) record.picture = picture->geometry();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            record.text = box->text();
            record.icon = box->icon();
            record.buttons = static_cast<int>(box->buttons().size());
        }
        if (while_open_) while_open_(modal);
        seen_.push_back(record);
        // Esc, as a user closes a notice box or a diagram window.
        QTest::keyClick(modal, Qt::Key_Escape);
    }

    std::function<void(QWidget*)> while_open_;
    QTimer timer_;
    std::vector<SeenModal> seen_;
};

}  // namespace machcalc::testing
