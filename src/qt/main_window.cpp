#include "qt/main_window.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>
#include <QShortcut>
#include <map>
#include <utility>

#include "rules/accessible_names.h"
#include "rules/handlers.h"
#include "qt/control_factory.h"
#include "qt/fonts.h"
#include "qt/outer_size.h"
#include "qt/qt_toolkit.h"
#include "qt/tab_control.h"
#include "qt/window_icon.h"
#include "rules/window_rules.h"

namespace machcalc {

MainWindow::MainWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      outer_size_(new FixedOuterSize(this)) {
    setWindowTitle(QString::fromUtf8(kMainWindow.title.data(), static_cast<qsizetype>(kMainWindow.title.size())));
    set_icon_after_first_frame(this, QStringLiteral(":/assets/machcalc.ico"));
    setFont(font_for(FontRole::Song16));
    create_controls();
    link_captions();
    group_radio_buttons();
    toolkit_ = std::make_unique<QtToolkit>(*this);
    bind_handlers();

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    const QSize designed(kMainWindow.designed_width, kMainWindow.designed_height);
    // The frame is known before the first show only where the platform reports one.
    winId();
    set_outer_size(designed);
    centre_on_screen(this, designed);
}

MainWindow::~MainWindow() = default;

void MainWindow::set_outer_size(QSize outer) { outer_size_->set(outer); }

void MainWindow::create_controls() {
    controls_.assign(catalogue().size(), nullptr);
    for (const ControlSpec& row : catalogue()) {
        QWidget* widget = nullptr;
        if (row.kind == ControlKind::TabControl) {
            tabs_ = new TabControl(this);
            widget = tabs_;
            widget->setObjectName(QString::fromUtf8(row.name.data(), static_cast<qsizetype>(row.name.size())));
            widget->setGeometry(row.x, row.y, row.width, row.height);
        } else {
            QWidget* parent = row.parent == Control::选择夹 ? tabs_->page(row.page) : control(row.parent);
            widget = create_control(row, parent);
        }
        controls_[static_cast<std::size_t>(row.id)] = widget;
    }
}

// A caption is its box's buddy, which tells a screen reader which label names the box.
void MainWindow::link_captions() {
    for (const ControlSpec& row : catalogue())
        if (const std::optional<Control> caption = caption_of(row.id))
            static_cast<QLabel*>(control(*caption))->setBuddy(control(row.id));
}

// One exclusive group per parent: the toolkit's own exclusivity would also reach the
// radio buttons of the group boxes below the page.
void MainWindow::group_radio_buttons() {
    std::map<std::pair<int, Control>, QButtonGroup*> groups;
    for (const ControlSpec& row : catalogue()) {
        if (row.kind != ControlKind::RadioButton) continue;
        QButtonGroup*& group = groups[{row.page, row.parent}];
        if (!group) group = new QButtonGroup(this);
        group->addButton(static_cast<QRadioButton*>(control(row.id)));
    }
}

void MainWindow::bind_handlers() {
    for (const ControlSpec& row : catalogue()) {
        const ClickHandler handler = click_handler(row.id);
        if (!handler) continue;
        auto* button = static_cast<QAbstractButton*>(control(row.id));
        connect(button, &QAbstractButton::clicked, this, [this, handler] { handler(*toolkit_); });
    }
    tabs_->on_tab_clicked([this] { apply_page_size(*toolkit_); });
}

}  // namespace machcalc
