// SIGTERM, SIGHUP and SIGINT through a signalfd watched by the event loop.
#include "shell/termination_signals.h"

#include "shell/welcome_window.h"

#include <QApplication>
#include <QSocketNotifier>

#include <csignal>
#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace ravelle::shell {

namespace {

sigset_t TerminationSet() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGHUP);
    sigaddset(&set, SIGINT);
    return set;
}

} // namespace

TerminationSignals::TerminationSignals() {
    const sigset_t set = TerminationSet();
    if (::pthread_sigmask(SIG_BLOCK, &set, nullptr) == 0) {
        descriptor_ = ::signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
    }
    if (descriptor_ < 0) {
        // Without a descriptor the signals keep their default action: the program ends at once.
        ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    }
}

TerminationSignals::~TerminationSignals() {
    notifier_.reset();
    if (descriptor_ >= 0) {
        ::close(descriptor_);
        const sigset_t set = TerminationSet();
        ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    }
}

void TerminationSignals::answerFor(FrmWelcome& menu) {
    menu_ = &menu;
    if (descriptor_ < 0) {
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(descriptor_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { answer(); });
    answer();
}

void TerminationSignals::startupFinished() {
    ready_ = true;
    if (closeRequested_ && menu_ != nullptr) {
        closeRequested_ = false;
        menu_->close();
    }
}

void TerminationSignals::answer() {
    signalfd_siginfo info{};
    while (::read(descriptor_, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
        if (QApplication::activeModalWidget() != nullptr) {
            endAtOnce(static_cast<int>(info.ssi_signo));
        }
        if (!ready_) {
            closeRequested_ = true;
        } else if (!menu_->unloaded()) {
            menu_->close();
        }
    }
}

void TerminationSignals::endAtOnce(int signalNumber) {
    // The default action of the signal, as if it had never been caught: the process ends with
    // the status of a process killed by it.
    std::signal(signalNumber, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signalNumber);
    ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(signalNumber);
    std::_Exit(128 + signalNumber);
}

} // namespace ravelle::shell
