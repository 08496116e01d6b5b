// Loading, showing and unloading a registered calculator window.
#include "shell/calculator_screen.h"

namespace ravelle::shell {

void CalculatorScreen::show(FrmWelcome& menu) {
    if (!factory_) {
        return;
    }
    if (window_ == nullptr) {
        window_ = factory_(menu);
        if (window_ == nullptr) {
            return;
        }
        // Closing the window (its own File, Exit) unloads it.
        window_->setAttribute(Qt::WA_DeleteOnClose);
    }
    window_->show();
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->raise();
    window_->activateWindow();
}

bool CalculatorScreen::unload() {
    if (window_ == nullptr) {
        return true;
    }
    if (auto* guard = dynamic_cast<UnloadGuard*>(window_.data()); guard && !guard->QueryUnload()) {
        return false;
    }
    QWidget* window = window_;
    window_ = nullptr;
    // A screen that refuses to close now (its calculation is running) closes itself afterwards.
    if (window->close()) {
        delete window;
    }
    return true;
}

} // namespace ravelle::shell
