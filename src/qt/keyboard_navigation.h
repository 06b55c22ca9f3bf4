#pragma once
#include <QObject>

class QKeyEvent;

namespace machcalc {

class MainWindow;

// Every key pressed in the main window, seen before the control that has the focus sees
// it: turned into the rules' record, answered by them, and the answer carried out. A key
// the rules leave to the toolkit goes on to the control.
class KeyboardNavigation : public QObject {
public:
    explicit KeyboardNavigation(MainWindow& window);

    // Lets the watched widget's keys through here first.
    void watch(QWidget* widget);
    // A key that reached the window itself, nothing having the focus; whether it was used.
    bool key_to_the_window(const QKeyEvent& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handle(const QKeyEvent& key, const QWidget* focused);

    MainWindow& window_;
};

}  // namespace machcalc
