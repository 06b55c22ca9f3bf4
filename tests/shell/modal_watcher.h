#pragma once
// Closes the modal windows a click opens, as a user would, and records what they
// showed, so that a test never hangs in a notice box or a diagram window.
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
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
    bool main_window_enabled = true;
    QSize outer_size;             // frame included
};

class ModalWatcher {
public:
    // `while_open` runs once for each modal window while it is still open.
    explicit ModalWatcher(QWidget* main_window, std::function<void(QWidget*)> while_open = {})
        : main_window_(main_window), while_open_(std::move(while_open)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start(20);
    }

    const std::vector<SeenModal>& seen() const { return seen_; }

private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == last_) return;
        last_ = modal;
        SeenModal record;
        record.title = modal->windowTitle();
        record.outer_size = modal->frameGeometry().size();
        record.main_window_enabled = main_window_ && main_window_->isEnabled() &&
                                     !QApplication::activeModalWidget()->isAncestorOf(main_window_) &&
                                     QApplication::activeModalWidget() == main_window_;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            record.text = box->text();
            record.icon = box->icon();
            record.buttons = static_cast<int>(box->buttons().size());
        }
        if (while_open_) while_open_(modal);
        seen_.push_back(record);
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
    }

    QWidget* main_window_;
    std::function<void(QWidget*)> while_open_;
    QTimer timer_;
    QWidget* last_ = nullptr;
    std::vector<SeenModal> seen_;
};

}  // namespace machcalc::testing
