/*
 * Builds the main window from the catalogue and ties it to the rules. The constructor creates the
 * controls, links captions, groups radio buttons, makes the toolkit, binds click handlers and
 * watches keys, in that order, then sizes, centres and focuses the window. controls_ is indexed by
 * Control id and serves every lookup. view, shown_query and checked_query give the rules the
 * current page and the widgets' state, and focus_on carries out the focus the rules choose.
 */
#include "qt/main_window.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>

#include "qt/control_factory.h"
#include "qt/fonts.h"
#include "qt/keyboard_navigation.h"
#include "qt/outer_size.h"
#include "qt/qt_text.h"
#include "qt/qt_toolkit.h"
#include "qt/tab_control.h"
#include "qt/window_icon.h"
#include "rules/accessible_names.h"
#include "rules/handlers.h"
#include "rules/input.h"
#include "rules/pages.h"
#include "rules/radio_groups.h"
#include "rules/window_rules.h"

namespace machcalc {

MainWindow::MainWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      outer_size_(new FixedOuterSize(this)),
      keyboard_(new KeyboardNavigation(*this)) {
    setWindowTitle(qt_text(kMainWindow.title));
    set_icon_after_first_frame(this, QStringLiteral(":/assets/machcalc.ico"));
    setFont(font_for(FontRole::Song16));
    create_controls();
    link_captions();
    group_radio_buttons();
    // The toolkit is made only after every control exists and before the handlers are bound,
    // because each handler is called with it.
    toolkit_ = std::make_unique<QtToolkit>(*this);
    bind_handlers();
    watch_keys();

    const QSize designed(kMainWindow.designed_width, kMainWindow.designed_height);
    // The frame is known before the first show only where the platform reports one.
    winId();
    set_outer_size(designed);
    centre_on_screen(this, designed);
    // The rules get the finished window before the first control takes the focus.
    on_main_window_created(*toolkit_);
    focus_first_control();
}

MainWindow::~MainWindow() = default;

void MainWindow::set_outer_size(QSize outer) { outer_size_->set(outer); }

std::optional<Control> MainWindow::id_of(const QWidget* widget) const {
    // Walks up towards the window, so a child inside a control still maps to that control. Each
    // step scans the whole catalogue.
    for (; widget && widget != this; widget = widget->parentWidget()) {
        for (const ControlSpec& row : catalogue())
            if (control(row.id) == widget) return row.id;
    }
    return std::nullopt;
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (!keyboard_->key_to_the_window(*event)) QWidget::keyPressEvent(event);
}

void MainWindow::create_controls() {
    controls_.assign(catalogue().size(), nullptr);
    for (const ControlSpec& row : catalogue()) {
        QWidget* widget = nullptr;
        // The tab-control row must come before any row on its pages, because later rows ask tabs_
        // for their page.
        if (row.kind == ControlKind::TabControl) {
            tabs_ = new TabControl(this);
            widget = tabs_;
            widget->setObjectName(qt_text(row.name));
            widget->setGeometry(row.x, row.y, row.width, row.height);
        } else {
            // Rows whose parent is 选择夹 go onto a page of the tab control. Other rows go onto a
            // parent control, which must already exist.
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

// One exclusive group each: the toolkit's own exclusivity would also reach the radio
// buttons of the group boxes below the page.
void MainWindow::group_radio_buttons() {
    for (const ControlSpec& row : catalogue()) {
        const std::vector<Control> members = radio_group(row.id);
        // Each group is made once, at its first member's row, and the other members' rows are
        // skipped.
        if (members.empty() || members.front() != row.id) continue;
        auto* group = new QButtonGroup(this);
        for (Control member : members) group->addButton(static_cast<QRadioButton*>(control(member)));
    }
}

void MainWindow::bind_handlers() {
    for (const ControlSpec& row : catalogue()) {
        const ClickHandler handler = click_handler(row.id);
        if (!handler) continue;
        auto* button = static_cast<QAbstractButton*>(control(row.id));
        // The focus is read before the handler runs, so focus_after_click sees where the focus was
        // at the click.
        connect(button, &QAbstractButton::clicked, this, [this, handler, clicked = row.id] {
            const FocusPlace focus = focus_place();
            handler(*toolkit_);
            if (const auto next = focus_after_click(clicked, focus, view())) focus_on(*next);
        });
    }
    // A tab chosen with the pointer goes through page_shown, as a keyboard page change does.
    tabs_->on_tab_chosen([this] { page_shown(PageShownBy::Pointer); });
}

// Every key goes through the rules first, Tab included: the strip, the results (which
// take the focus from a click) and every control that takes the focus.
void MainWindow::watch_keys() {
    keyboard_->watch(tabs_->tab_bar());
    for (const ControlSpec& row : catalogue())
        if (shows_result(row.id)) keyboard_->watch(control(row.id));
    for (Control id : tab_order()) keyboard_->watch(control(id));
}

// The queries read the widgets when they are called, not when the view is made.
WindowView MainWindow::view() const { return {tabs_->current_page(), shown_query(), checked_query()}; }

void MainWindow::show_page(int page, PageShownBy by) {
    tabs_->set_current_page(page);
    page_shown(by);
}

void MainWindow::page_shown(PageShownBy by) {
    // The page is switched first, so the rules choose the focus for the new page.
    focus_on(on_page_shown(*toolkit_, by, Layout::Desktop, shown_query(), checked_query()));
}

void MainWindow::focus_on(FocusTarget target) {
    if (target.kind != FocusTarget::Kind::Control) {
        tabs_->tab_bar()->setFocus(Qt::TabFocusReason);
        return;
    }
    // The Tab reason marks the focus as the keyboard's, whose frame the style draws.
    QWidget* widget = control(target.control);
    widget->setFocus(Qt::TabFocusReason);
    if (!target.select_text) return;
    // For a combo box, the text is selected in its line edit. A widget with no text only gets the
    // focus.
    if (auto* combo = qobject_cast<QComboBox*>(widget)) widget = combo->lineEdit();
    if (auto* box = qobject_cast<QLineEdit*>(widget)) box->selectAll();
}

ControlQuery MainWindow::shown_query() const {
    // isVisibleTo(this) counts a control as shown if it would show with the window, so this works
    // before the first show.
    return [this](Control id) { return control(id)->isVisibleTo(this); };
}

ControlQuery MainWindow::checked_query() const {
    return [this](Control id) {
        const auto* button = qobject_cast<const QAbstractButton*>(control(id));
        return button && button->isChecked();
    };
}

void MainWindow::focus_first_control() {
    if (const std::optional<Control> first = first_control(tabs_->current_page(), shown_query(), checked_query()))
        focus_on(FocusTarget::on(*first));
}

FocusPlace MainWindow::focus_place() const {
    if (focusWidget() == tabs_->tab_bar()) return FocusPlace::strip();
    // A focus outside every catalogue control, or no focus at all, is reported as nothing.
    if (const std::optional<Control> focused = id_of(focusWidget())) return FocusPlace::on(*focused);
    return FocusPlace::nothing();
}

}  // namespace machcalc
