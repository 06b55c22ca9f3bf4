#pragma once
#include <QObject>

namespace machcalc {

class MainWindow;

// The page keys (Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDn, Ctrl+PgUp) and Enter, seen on
// every control of the main window that takes the focus before the control itself
// sees them: a material box would otherwise take Ctrl+PgDn as a change of material.
class KeyboardNavigation : public QObject {
public:
    explicit KeyboardNavigation(MainWindow& window);

    // Lets the watched widget's page keys and Enter through here first.
    void watch(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool press_enter(QWidget* focused);

    MainWindow& window_;
};

}  // namespace machcalc
