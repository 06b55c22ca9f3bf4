#include "qt/tab_control.h"

#include <QSignalBlocker>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>
#include <QWheelEvent>

#include "qt/qt_text.h"
#include "rules/pages.h"
#include "window/catalogue.h"

namespace machcalc {
namespace {

// Tabs as wide as their captions and a little margin: at the narrowest page size the
// window's inside is 338 pixels under a window manager, and all four captions must
// still show whole. The strip stays within the 24 pixels above the pages' controls.
// The wheel does not turn the pages, as a tab control on Windows behaves.
class CompactTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override {
        return {fontMetrics().horizontalAdvance(tabText(index)) + kCaptionMargin, kStripHeight};
    }
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
    // The style draws a caption inside padding wider than these tabs leave, and would
    // clip it; the tab's shape is the style's, its caption is centred on the whole tab.
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        for (int i = 0; i < count(); ++i) {
            QStyleOptionTab tab;
            initStyleOption(&tab, i);
            painter.drawControl(QStyle::CE_TabBarTabShape, tab);
            painter.setPen(tab.palette.color(QPalette::WindowText));
            const QRect caption = tab.rect.adjusted(0, i == currentIndex() ? 0 : 2, 0, 0);
            painter.drawText(caption, Qt::AlignCenter, tabText(i));
            if (i == currentIndex() && hasFocus()) {
                QStyleOptionFocusRect focus;
                focus.initFrom(this);
                focus.rect = fontMetrics().boundingRect(caption, Qt::AlignCenter, tabText(i)).adjusted(-2, -1, 2, 1);
                painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
            }
        }
    }

private:
    static constexpr int kCaptionMargin = 14;
    static constexpr int kStripHeight = 23;
};

}  // namespace

TabControl::TabControl(QWidget* parent)
    : QWidget(parent), bar_(new CompactTabBar(this)), pages_(static_cast<std::size_t>(page_count())) {
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        pages_[i] = new QWidget(this);
        pages_[i]->setObjectName(QStringLiteral("page%1").arg(i));
    }
    for (const PageSpec& page : pages()) bar_->addTab(qt_text(page.title));
    bar_->setFocusPolicy(Qt::TabFocus);
    bar_->setElideMode(Qt::ElideNone);
    bar_->setUsesScrollButtons(false);
    bar_->setDrawBase(false);
    bar_->raise();
    show_page(0);
    // A click on another tab makes it current, and so does a screen reader's action; a
    // click on the current tab changes nothing but is a choice all the same.
    connect(bar_, &QTabBar::currentChanged, this, [this](int index) {
        show_page(index);
        if (tab_chosen_) tab_chosen_();
    });
    connect(bar_, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index < 0) return;
        if (index != bar_->currentIndex())
            bar_->setCurrentIndex(index);
        else if (tab_chosen_)
            tab_chosen_();
    });
}

int TabControl::current_page() const { return bar_->currentIndex(); }

void TabControl::set_current_page(int page) {
    const QSignalBlocker quiet(bar_);
    bar_->setCurrentIndex(page);
    show_page(page);
}

// The new page is shown before the old one is hidden, so that the focus the old page
// loses can land on the new one.
void TabControl::show_page(int index) {
    pages_[index]->setVisible(true);
    for (int i = 0; i < static_cast<int>(pages_.size()); ++i)
        if (i != index) pages_[i]->setVisible(false);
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
