// The system asking the program to stop (SIGTERM at shutdown, SIGHUP at the end of a session,
// SIGINT from a terminal) is answered as the main menu's Exit button answers: the exit sequence
// runs and the window's place and the settings are saved.
//
// Only where the Exit button could be pressed: while start-up is still running the request waits
// until the menu is ready, and while a modal box or dialog waits for an answer the program ends at
// once, as it did before it listened for these signals (the answer it waits for cannot be given).
#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;

namespace ravelle::shell {

class FrmWelcome;

class TerminationSignals : public QObject {
    Q_OBJECT

public:
    // Blocks the signals in the calling thread, and so in every thread it starts later, and
    // collects them in a descriptor instead. Create it first in main(), before any thread runs.
    TerminationSignals();
    ~TerminationSignals() override;

    // Starts answering the collected signals for `menu`; needs the QApplication. Signals that came
    // before are answered now.
    void answerFor(FrmWelcome& menu);
    // Start-up has finished and the menu is ready: runs the exit sequence now if a signal came
    // while it was starting; later signals run it at once.
    void startupFinished();

private:
    void answer();
    void endAtOnce(int signalNumber);

    int descriptor_ = -1;
    FrmWelcome* menu_ = nullptr;
    bool ready_ = false;
    bool closeRequested_ = false;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace ravelle::shell
