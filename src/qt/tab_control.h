#pragma once
#include <QWidget>
#include <functional>
#include <vector>

class QTabBar;

namespace machcalc {

// A tab control whose pages cover the whole control, tab strip included, so that a
// control placed on a page at (x, y) sits at (x, y) from the tab control's corner.
// The tab strip lies on top of the pages and the pane frame is drawn below it.
class TabControl : public QWidget {
public:
    explicit TabControl(QWidget* parent);

    QWidget* page(int index) const { return pages_[index]; }
    int current_page() const;
    QTabBar* tab_bar() const { return bar_; }

    // Runs whenever a page becomes current, however that happens, and after a click on
    // the tab of the page already current; told whether the user is moving along the
    // tab strip with the arrow keys.
    void on_page_switched(std::function<void(bool along_the_strip)> handler) { page_switched_ = std::move(handler); }
    // The page step pages on (+1 the next, -1 the previous), going round.
    void step(int step);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void show_page(int index);
    QTabBar* bar_;
    std::vector<QWidget*> pages_;
    std::function<void(bool)> page_switched_;
};

}  // namespace machcalc
