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

    // Runs when a pointer (or a screen reader's action) chooses a tab, also the tab of
    // the page already current, once that page is current.
    void on_tab_chosen(std::function<void()> handler) { tab_chosen_ = std::move(handler); }
    // Makes the page current, as the keyboard's rules decide; tab_chosen does not run.
    void set_current_page(int page);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void show_page(int index);
    QTabBar* bar_;
    std::vector<QWidget*> pages_;
    std::function<void()> tab_chosen_;
};

}  // namespace machcalc
