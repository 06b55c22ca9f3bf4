#include "qt/tab_control.h"

#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

#include "window/catalogue.h"

namespace machcalc {
namespace {

// Tabs as wide as their captions: the narrowest page size leaves the window only 340
// pixels, and every tab must still be reachable. The strip stays within the 24 pixels
// above the pages' first controls.
class CompactTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override {
        return {fontMetrics().horizontalAdvance(tabText(index)) + 22, kStripHeight};
    }

private:
    static constexpr int kStripHeight = 23;
};

}  // namespace

TabControl::TabControl(QWidget* parent) : QWidget(parent), bar_(new CompactTabBar(this)) {
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        pages_[i] = new QWidget(this);
        pages_[i]->setObjectName(QStringLiteral("page%1").arg(i));
    }
    for (std::string_view title : kPageTitles) bar_->addTab(QString::fromUtf8(title.data(), title.size()));
    bar_->setFocusPolicy(Qt::NoFocus);
    bar_->setDrawBase(false);
    bar_->raise();
    connect(bar_, &QTabBar::currentChanged, this, &TabControl::show_page);
    connect(bar_, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index < 0) return;
        bar_->setCurrentIndex(index);
        if (tab_clicked_) tab_clicked_();
    });
    show_page(0);
}

int TabControl::current_page() const { return bar_->currentIndex(); }

void TabControl::show_page(int index) {
    for (int i = 0; i < static_cast<int>(pages_.size()); ++i) pages_[i]->setVisible(i == index);
}

void TabControl::resizeEvent(QResizeEvent*) {
    for (QWidget* page : pages_) page->setGeometry(rect());
    bar_->setGeometry(QRect(QPoint(2, 0), bar_->sizeHint()));
}

void TabControl::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = rect().adjusted(0, bar_->height() - 1, 0, 0);
    frame.tabBarSize = bar_->size();
    frame.tabBarRect = bar_->geometry();
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}

}  // namespace machcalc
