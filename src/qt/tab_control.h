#pragma once
#include <QWidget>
#include <array>
#include <functional>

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
    // Runs after a click on a tab has made its page current, also when it already was.
    void on_tab_clicked(std::function<void()> handler) { tab_clicked_ = std::move(handler); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void show_page(int index);

    QTabBar* bar_;
    std::array<QWidget*, 4> pages_{};
    std::function<void()> tab_clicked_;
};

}  // namespace machcalc
