/*
 * Drives the started main window through a long, seeded run of random user actions and checks
 * after each one that the window is still there and that whatever appeared belongs to the program.
 * Monkey::act picks one action by weight from kActions and runs it. check_what_was_shown then
 * compares the modal windows the ModalWatcher recorded during that action with what the action may
 * open: after a compute, a notice or a changed result line; after one of the arc radio buttons, a
 * diagram window; otherwise nothing. While such a window is open, the watcher calls while_open,
 * which checks that the window is alone and tries a click that must not open another. The last
 * eight actions are kept so that every failure lists them.
 */
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <deque>
#include <random>
#include <utility>

#include "modal_watcher.h"
#include "random_texts.h"
#include "widget_test_main.h"

// The meta-object compiler reads only the test class; it cannot parse the control names.
#ifndef Q_MOC_RUN
#include "rules/keyboard.h"
#include "support/result_lines.h"
#include "support/system_notices.h"
#include "window_fixture.h"

using namespace machcalc;
using namespace machcalc::testing;
using enum Control;

namespace {

// A fixed seed makes every run draw the same sequence of random choices, so a failing action
// number points at the same step again.
constexpr int kActionCount = 2500;
constexpr std::uint32_t kSeed = 20240917;

// while_open expects exactly one such window, the notice or diagram being shown.
int open_modal_windows() {
    int open = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->isModal()) ++open;
    return open;
}

// A user who does anything the window lets them, in a fixed random order, and closes
// every notice and diagram window with Esc. After every action the window must still
// be there and everything it showed must be one of the program's own texts.
class Monkey {
public:
    // Members are built in declaration order, so random_ is seeded before texts_ takes it by
    // reference; the watcher calls while_open for each modal window it sees.
    explicit Monkey(StartedWindow& w)
        : w_(w), random_(kSeed), texts_(random_), watcher_([this](QWidget*) { while_open(); }) {}

    // Empty while every rule held; otherwise what broke, after the last actions.
    QString act() {
        // Only windows recorded after this count belong to the current action.
        const std::size_t seen_before = watcher_.seen().size();
        // Cleared so that the previous action's compute or arc expectation cannot excuse a window
        // opened by this one.
        clicked_ = nullptr;
        arc_diagram_ = false;
        // With a total weight of 20, a pick of 5 skips click_tab (5−2=3), skips click_radio_button
        // (3−3=0) and lands in type_key_by_key, since 0 < 4.
        int pick = below(kTotalWeight);
        for (const auto& [weight, action] : kActions) {
            if (pick < weight) {
                (this->*action)();
                break;
            }
            pick -= weight;
        }
        // A violation found inside while_open outranks the checks below.
        if (!violation_.isEmpty()) return report(violation_);
        if (!w_.window.isVisible()) return report(QStringLiteral("the main window has gone"));
        return check_what_was_shown(seen_before);
    }

    int notices = 0, diagrams = 0, result_lines = 0;

private:
    void click_tab() {
        const int page = below(4);
        log(QStringLiteral("tab %1").arg(page));
        w_.click_tab(page);
    }

    void click_radio_button() {
        const auto id = visible_of(ControlKind::RadioButton);
        if (!id) return;
        log(QStringLiteral("radio ") + name(*id));
        // Only the radio buttons 圆弧类型单选框2R and 圆弧类型单选框4R are allowed to open a diagram window.
        arc_diagram_ = *id == 圆弧类型单选框2R || *id == 圆弧类型单选框4R;
        w_.click(*id);
    }

    void type_key_by_key() {
        const auto id = visible_box();
        if (!id) return;
        const QString text = texts_.typed();
        log(QStringLiteral("type into %1: %2").arg(name(*id), text));
        w_.type(*id, text);
    }

    void commit_through_input_method() {
        const auto id = visible_box();
        if (!id) return;
        const QString text = texts_.pasted();
        log(QStringLiteral("input method into %1: %2").arg(name(*id), text.left(40)));
        QWidget* widget = w_.window.control(*id);
        // Key and input-method events for an editable combo box go to its line edit.
        if (auto* combo = qobject_cast<QComboBox*>(widget)) widget = combo->lineEdit();
        widget->setFocus(Qt::MouseFocusReason);
        // A commit-only event inserts the whole text at once, as an input method does, including
        // characters that key-by-key typing cannot produce.
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(widget, &event);
    }

    void paste() {
        const auto id = visible_box();
        if (!id) return;
        const QString text = texts_.pasted();
        log(QStringLiteral("paste into %1: %2").arg(name(*id), text.left(40)));
        QWidget* widget = w_.window.control(*id);
        if (auto* combo = qobject_cast<QComboBox*>(widget)) widget = combo->lineEdit();
        widget->setFocus(Qt::MouseFocusReason);
        QApplication::clipboard()->setText(text);
        // Half the time Ctrl+A first, so the paste replaces the content instead of inserting at
        // the cursor.
        if (below(2)) QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
    }

    void pick_material() {
        const auto id = visible_of(ControlKind::MaterialBox);
        if (!id) return;
        // Picks one of positions 0 to 4 in the box's list.
        const int position = below(5);
        log(QStringLiteral("pick %1 in %2").arg(position).arg(name(*id)));
        w_.pick(*id, position);
    }

    // Enter in a box or on a compute button computes, like a click on the button.
    void move_focus_on() {
        QWidget* focused = QApplication::focusWidget();
        if (!focused) return;
        const bool enter = below(2);
        log(enter ? QStringLiteral("Enter") : QStringLiteral("Tab"));
        const std::optional<Control> id = w_.window.id_of(focused);
        // Only Enter in a control that enter_press maps to a button counts as a compute; with Tab,
        // or a focus outside the catalogue, clicked_ stays null and any window that appears is a
        // violation.
        const std::optional<EnterPress> press = enter && id ? enter_press(*id) : std::nullopt;
        const std::optional<Control> button = press ? std::optional(press->button) : std::nullopt;
        for (const ComputeButton& compute : kComputeButtons) {
            // The label is read before the key, so an unchanged label afterwards means the compute
            // showed nothing.
            if (button != compute.button || !w_.window.control(compute.button)->isVisible()) continue;
            clicked_ = &compute;
            label_before_ = w_.window.toolkit().text(compute.label);
        }
        QTest::keyClick(focused, enter ? Qt::Key_Return : Qt::Key_Tab);
    }

    // Now and then the user does it right: a measure in every visible box, or in two
    // of the triangle's five and the others emptied.
    void fill_in_the_page() {
        std::vector<Control> boxes;
        for (const ControlSpec& row : catalogue())
            if ((row.kind == ControlKind::EditBox || row.kind == ControlKind::DecimalBox) &&
                w_.window.control(row.id)->isVisible())
                boxes.push_back(row.id);
        if (boxes.empty()) return;
        log(QStringLiteral("fill in the page"));
        std::shuffle(boxes.begin(), boxes.end(), random_);
        // On page 2 only the first two shuffled boxes get a measure: with five visible boxes, two
        // are filled and three are emptied. Every other page gets a measure in each box.
        const std::size_t filled = w_.window.tabs().current_page() == 2 ? 2 : boxes.size();
        // Typing an empty string still selects all and deletes, which empties the box.
        for (std::size_t i = 0; i < boxes.size(); ++i) w_.type(boxes[i], i < filled ? texts_.measure() : QString());
    }

    // At most one compute button is visible: the current page's, or its shape's.
    void click_compute_button() {
        // Stops at the first visible button found.
        for (const ComputeButton& compute : kComputeButtons) {
            if (!w_.window.control(compute.button)->isVisible()) continue;
            log(QStringLiteral("compute ") + name(compute.button));
            clicked_ = &compute;
            label_before_ = w_.window.toolkit().text(compute.label);
            w_.click(compute.button);
            return;
        }
    }

    // Runs while a notice or diagram window is open: it must be the only modal window,
    // and the main window, clicked meanwhile, must not open another.
    void while_open() {
        // A depth above 1 means another modal window opened while this callback was still running.
        if (++depth_ > 1 || open_modal_windows() != 1)
            violation_ = QStringLiteral("two modal windows at once");
        // One time in three, a random compute button is clicked through the window system; the
        // open modal window must block it.
        if (below(3) == 0) {
            const ComputeButton& compute = kComputeButtons[below(std::size(kComputeButtons))];
            if (w_.window.control(compute.button)->isVisible()) {
                w_.click_on_screen(compute.button);
                // Processes the click before counting, so that a second window it opened would be
                // counted.
                QApplication::processEvents();
                if (open_modal_windows() != 1) violation_ = QStringLiteral("two modal windows at once");
            }
        }
        --depth_;
    }

    QString check_what_was_shown(std::size_t seen_before) {
        const auto& seen = watcher_.seen();
        const std::size_t shown = seen.size() - seen_before;
        if (clicked_) {
            // A notice is one window with buttons; a diagram window has none.
            const SeenModal* notice = shown == 1 && seen.back().buttons > 0 ? &seen.back() : nullptr;
            // After a compute, two windows, or one without buttons, are wrong.
            if (shown > 1 || (shown == 1 && !notice))
                return report(QStringLiteral("a compute click opened %1 windows").arg(shown));
            if (notice) {
                ++notices;
                if (notice->title.toStdString() != kSystemNoticeCaption)
                    return report(QStringLiteral("a notice titled ") + notice->title);
                // The text must be one of the system notices for the calculation this button runs.
                if (!is_system_notice(notice->text.toStdString(), clicked_->calculation))
                    return report(QStringLiteral("a notice that is not the calculation's: ") + notice->text);
                return {};
            }
            const std::string line = w_.window.toolkit().text(clicked_->label);
            // A compute that changed nothing on screen is allowed.
            if (line == label_before_) return {};
            // A changed label must have the form of a result line for this button.
            const LineForm* form = line_form(*clicked_, w_.window.toolkit());
            if (!form || !is_result_line(line, *form))
                return report(QStringLiteral("not a result line: ") + QString::fromStdString(line));
            ++result_lines;
            return {};
        }
        // Outside a compute, only an arc radio button may open exactly one window without buttons.
        if (arc_diagram_ && shown == 1 && seen.back().buttons == 0) {
            ++diagrams;
            const QString& title = seen.back().title;
            if (title != QStringLiteral("圆弧类型2R示意图") && title != QStringLiteral("圆弧类型4R示意图"))
                return report(QStringLiteral("a diagram window titled ") + title);
            return {};
        }
        // Any other action that opened a window breaks the rule.
        if (shown != 0) return report(QStringLiteral("an action opened a window: ") + seen.back().title);
        return {};
    }

    // Draws one control at random from the visible controls of this kind, or nothing when none is
    // visible.
    std::optional<Control> visible_of(ControlKind kind) {
        std::vector<Control> found;
        for (const ControlSpec& row : catalogue())
            if (row.kind == kind && w_.window.control(row.id)->isVisible()) found.push_back(row.id);
        if (found.empty()) return std::nullopt;
        return found[below(found.size())];
    }

    std::optional<Control> visible_box() {
        // The kind is drawn first, so an action finds nothing when the drawn kind has no visible
        // control, even if boxes of another kind are visible.
        static constexpr ControlKind kinds[] = {ControlKind::EditBox, ControlKind::DecimalBox, ControlKind::MaterialBox};
        return visible_of(kinds[below(3)]);
    }

    static QString name(Control id) {
        const std::string_view text = spec_of(id).name;
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }

    void log(QString action) {
        recent_.push_back(std::move(action));
        // Keeps only the last eight actions for reports.
        if (recent_.size() > 8) recent_.pop_front();
    }

    QString report(const QString& what) const {
        QString out = what + QStringLiteral("\nlast actions:");
        for (const QString& action : recent_) out += QStringLiteral("\n  ") + action;
        return out;
    }

    // Draws uniformly from 0 to n−1; below(4) gives 0, 1, 2 or 3.
    int below(std::size_t n) { return std::uniform_int_distribution<int>(0, static_cast<int>(n) - 1)(random_); }

    // Each kind of action with how often it comes.
    static constexpr std::pair<int, void (Monkey::*)()> kActions[] = {
        {2, &Monkey::click_tab},
        {3, &Monkey::click_radio_button},
        {4, &Monkey::type_key_by_key},
        {2, &Monkey::commit_through_input_method},
        {2, &Monkey::paste},
        {1, &Monkey::pick_material},
        {1, &Monkey::move_focus_on},
        {1, &Monkey::fill_in_the_page},
        {4, &Monkey::click_compute_button},
    };
    // Summed at compile time from the table, so changing a weight keeps act's draw in step.
    static constexpr int kTotalWeight = [] {
        int total = 0;
        for (const auto& [weight, action] : kActions) total += weight;
        return total;
    }();

    StartedWindow& w_;
    std::mt19937 random_;
    RandomTexts texts_;
    ModalWatcher watcher_;
    std::deque<QString> recent_;
    // Points into kComputeButtons while the current action is a compute; null otherwise.
    const ComputeButton* clicked_ = nullptr;
    std::string label_before_;
    bool arc_diagram_ = false;
    // Nesting depth of while_open calls.
    int depth_ = 0;
    // Set in while_open and checked by act after the action returns.
    QString violation_;
};

}  // namespace
#endif

class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void randomUseKeepsToTheProgramsOwnTexts() {
        StartedWindow w;
        Monkey monkey(w);
        for (int action = 0; action < kActionCount; ++action) {
            const QString broken = monkey.act();
            // Stops at the first broken action and names its index.
            QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("action %1: ").arg(action) + broken));
        }
        qInfo("%d actions: %d notices, %d result lines, %d diagram windows", kActionCount, monkey.notices,
              monkey.result_lines, monkey.diagrams);
        // Each outcome must occur at least once, proving the run really reached computes, notices
        // and diagram windows.
        QVERIFY(monkey.notices > 0 && monkey.result_lines > 0 && monkey.diagrams > 0);
    }
};

MACHCALC_WIDGET_TEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
