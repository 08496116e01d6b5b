// A seeded monkey: random keys, clicks, pastes, focus moves and menu choices played on the
// program's windows from inside the event loop, so that whatever an action opens (a modal window,
// a calculation that pumps events, a print run's dialogs) is played on too. Message boxes are
// answered at random through the scripted responder. Between actions a check runs; each distinct
// fault it finds is kept with the seed and the last actions, and the run goes on.
//
//   Monkey monkey(MonkeyRunFromEnvironment(3000));
//   monkey.play([&](QString& why) { return fieldsHoldAcceptedText(why); });
//   monkey.reportFailures();
//   QVERIFY2(monkey.failures().isEmpty(), "the monkey found faults (listed above)");
//
// RAVELLE_MONKEY_SEED and RAVELLE_MONKEY_EVENTS override the seed and the number of actions;
// RAVELLE_MONKEY_TRACE=1 prints every action as it is played.
#pragma once

#include "shell/message_box.h"
#include "shell/testing/scripted_message_boxes.h"

#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <random>

namespace ravelle::testing {

struct MonkeyRun {
    std::uint32_t seed = 17;
    int events = 0;
};

// The seed (RAVELLE_MONKEY_SEED, else 17) and the number of actions (RAVELLE_MONKEY_EVENTS, else
// `defaultEvents`).
MonkeyRun MonkeyRunFromEnvironment(int defaultEvents);

class Monkey {
public:
    // A check after each action: true when everything holds, else false with the reason.
    using Check = std::function<bool(QString& why)>;

    explicit Monkey(MonkeyRun run);

    // Plays the run's actions on the visible windows (inside the active modal window or popup
    // when there is one), then closes any modal window and popup still open. `check` runs
    // between actions whenever no action is still running (not inside a modal window or a
    // calculation the last action started), and once more at the end. Returns when all actions
    // are played or a check failed. `keepGoing` runs at those same points before an action and
    // may bring back a window the monkey closed.
    void play(const Check& check, const std::function<void()>& keepGoing = {});

    // Every distinct fault the checks found (at most kMaxFailures; the run ends at the last), each
    // with the action after which it was seen, the seed and the last actions; empty when every
    // check held. failuresExcept: those whose text contains none of `known`.
    static constexpr int kMaxFailures = 10;
    const QStringList& failures() const { return failures_; }
    QStringList failuresExcept(const QStringList& known) const;
    // Prints every fault found, whole, as a warning of the test.
    void reportFailures() const;
    int played() const { return played_; }
    // How many message boxes were answered; the actions that found no window to play on.
    int boxesAnswered() const { return boxesAnswered_; }
    int idle() const { return idle_; }
    // The actions played, by kind, and the boxes answered: "keys 1120, clicks 640, ...".
    QString summary() const;

    // Boxes the monkey pastes into (its paste action and Ctrl+V): every box unless set. A box
    // refused here gets its text by typed keys only.
    void setPasteTargets(std::function<bool(const QWidget*)> allowed) {
        pasteAllowed_ = std::move(allowed);
    }

    // A random text of the kinds users type and paste: amounts, counts, dates, words, blanks,
    // long texts and characters beyond ASCII.
    QString randomText();
    std::mt19937& random() { return random_; }

    shell::testing::ScriptedMessageBoxes boxes;

private:
    void step();
    void act();
    void pressKey(QWidget* target);
    void click(QWidget* within);
    void paste(QWidget* within);
    void moveFocus(QWidget* within);
    void chooseMenuItem(QWidget* window);
    void closeWhatIsOpen();
    void note(const QString& action);
    int below(int count);

    QEventLoop* finishedLoop_ = nullptr;
    QObject timers_; // owns the pending step, so that none outlives the monkey
    MonkeyRun run_;
    std::mt19937 random_;
    Check check_;
    std::function<void()> keepGoing_;
    std::function<bool(const QWidget*)> pasteAllowed_;
    int played_ = 0;
    int depth_ = 0; // actions of the monkey still running below the current step
    int boxesAnswered_ = 0;
    int idle_ = 0;
    int keys_ = 0;
    int clicks_ = 0;
    int pastes_ = 0;
    int focusMoves_ = 0;
    int menuChoices_ = 0;
    int turns_ = 0;
    bool finished_ = false;
    QStringList failures_;
    QSet<QString> reasons_;
    QStringList recent_;
};

// Every visible, enabled widget inside `root` (itself included) that a user could reach.
QList<QWidget*> ReachableWidgets(QWidget* root);

// The window the monkey plays on: the active popup, else the active modal window, else the active
// window, else `fallback`.
QWidget* PlayedWindow(QWidget* fallback);

} // namespace ravelle::testing
