// The window behaviour the calculator screens share.
#include "shell/screen_window.h"

#include "shell/about_box.h"
#include "shell/case_document.h"
#include "shell/message_box.h"
#include "shell/notices.h"
#include "shell/program_end.h"
#include "shell/screen_menus.h"
#include "shell/settings.h"
#include "shell/toolkit.h"
#include "shell/widget_properties.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace ravelle::shell {
namespace {

constexpr int kBackColorLine = 3;
constexpr int kLabelColorLine = 4;

// Focus changes of the window as a whole rather than between its controls: the window losing or
// regaining the activation (a message box, another window) and the menus opening and closing.
bool isWindowFocusChange(const QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
           reason == Qt::MenuBarFocusReason;
}

} // namespace

ScreenWindow::ScreenWindow(const QString& objectName, std::string_view caption, QWidget* parent)
    : QMainWindow(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(objectName);
    setWindowTitle(QText(caption));
    auto* surface = new QWidget(this);
    surface->setObjectName(objectName + QStringLiteral("Surface"));
    setCentralWidget(surface);

    // The screen is activated when it becomes the active window coming from another window of
    // the program (the main menu, the message window, a print dialog), not from a message box
    // and not from another program.
    activation_ =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
            if (now == nullptr || now->window() != this || old == nullptr ||
                old->window() == this || qobject_cast<QMessageBox*>(old->window()) != nullptr) {
                return;
            }
            Form_Activate();
        });
}

ScreenWindow::~ScreenWindow() {
    // The focus moves while the controls are destroyed are no activation.
    disconnect(activation_);
}

void ScreenWindow::ShowFromMainMenu() {
    show();
    raise();
    activateWindow();
    Form_Activate();
}

bool ScreenWindow::QueryUnload() {
    unloadSettled_ = caseDocument_ == nullptr || caseDocument_->settleUnsavedChanges();
    return unloadSettled_;
}

bool ScreenWindow::mayClose() {
    return unloadSettled_ || QueryUnload();
}

void ScreenWindow::closeEvent(QCloseEvent* event) {
    if (mayClose()) {
        closed_ = true;
        event->accept();
    } else {
        event->ignore();
    }
}

void ScreenWindow::watchControls() {
    for (QWidget* child : surface()->findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
}

void ScreenWindow::placeAndColour(QWidget* mainMenu, int width, int height,
                                  const Settings& settings, std::span<QLabel* const> labels) {
    if (mainMenu != nullptr) {
        SetGeometryTwips(this, LeftTwips(mainMenu), TopTwips(mainMenu), width, height);
    } else {
        SetGeometryTwips(this, 0, 0, width, height);
    }
    SetBackColor(surface(), settings.colour(kBackColorLine));
    const std::int32_t labelColor = settings.colour(kLabelColorLine);
    for (QLabel* label : labels) {
        SetForeColor(label, labelColor);
    }
}

void ScreenWindow::runLoad(const char* failureText, const std::function<void()>& steps) {
    try {
        steps();
    } catch (const std::exception& caught) {
        ShowMessageBox(failureText);
        ShowNotice(19, FailureOf(caught));
        EndProgramAtOnce();
    }
}

void ScreenWindow::activateWindowBasics() {
    UnloadAboutBox();
    SetMousePointer(this, pointer::kIBeam);
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) {
        setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    }
}

bool ScreenWindow::screenKeys(QWidget* control, QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_F1) {
        SendKeys("%(H)");
        return true;
    }
    if (IsTextBox(control)) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) {
            SendKeys("{TAB}");
        } else if (key == Qt::Key_Up && Tag(control) != QLatin1String("1")) {
            SendKeys("+{TAB}");
        }
    }
    return false;
}

void ScreenWindow::bringMainMenuToFront(QWidget* mainMenu) {
    if (mainMenu == nullptr) {
        return;
    }
    mainMenu->show();
    mainMenu->raise();
    mainMenu->activateWindow();
}

void ScreenWindow::showHelpText(QPlainTextEdit* helpBox, const std::string& text) {
    helpBox->clear();
    helpBox->setPlainText(DisplayText(text));
}

bool ScreenWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr) {
        return QMainWindow::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        if (IsMenuShortcut(this, static_cast<QKeyEvent*>(event))) {
            event->ignore();
            return true;
        }
        break;
    case QEvent::KeyPress:
        // A key typed right after a focus move finds the control already entered (selected).
        if (!focusHandlerRunning_ && !pendingFocusHandlers_.empty()) {
            runPendingFocusHandlers();
            if (QApplication::focusWidget() != widget) {
                return true; // a refused box took the focus back: the key is not for this one
            }
        }
        if (Form_KeyDown(widget, static_cast<QKeyEvent*>(event))) {
            return true;
        }
        break;
    case QEvent::Drop:
    case QEvent::ContextMenu:
        if (!enteredForText(widget)) {
            event->ignore();
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
            !enteredForText(widget)) {
            event->ignore();
            return true;
        }
        break;
    case QEvent::FocusIn:
        focusArrived(widget, isWindowFocusChange(static_cast<QFocusEvent*>(event)));
        break;
    case QEvent::FocusOut:
        if (!isWindowFocusChange(static_cast<QFocusEvent*>(event))) {
            focusHolder_ = nullptr;
            controlLeft(widget);
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

// The focus arrived at `control`. Coming back with the window's activation (or from a menu) to
// the control that had it, it changes nothing. Any other arrival enters the control; one that
// comes with the activation (the focus was moved while a message box had the window inactive)
// also leaves the control that had the focus before.
void ScreenWindow::focusArrived(QWidget* control, bool withWindow) {
    if (withWindow && control == focusHolder_) {
        return;
    }
    if (withWindow && focusHolder_ != nullptr) {
        controlLeft(focusHolder_);
    }
    focusHolder_ = control;
    controlEntered(control);
}

// Text dropped or pasted into a box (a drop, the box's own menu, the middle button) goes in as
// typed text does: into the box that holds the focus, after the leaving rules of the box that had
// it have run. A box refused on leaving takes the focus back, and the text is not for this one;
// otherwise a box never entered could hold text its leaving rules never saw.
bool ScreenWindow::enteredForText(QWidget* control) {
    const auto* box = qobject_cast<const QLineEdit*>(control);
    if (box == nullptr || box->isReadOnly()) {
        return true;
    }
    if (control->window()->focusWidget() != control && control->focusPolicy() != Qt::NoFocus) {
        control->setFocus(Qt::MouseFocusReason);
    }
    if (!focusHandlerRunning_) {
        runPendingFocusHandlers();
    }
    return control->window()->focusWidget() == control;
}

QWidget* ScreenWindow::controlBeingTyped() const {
    if (isActiveWindow() || focusHolder_.isNull()) {
        return focusWidget();
    }
    return focusHolder_;
}

void ScreenWindow::leavingControlBeingTyped() {
    if (!isActiveWindow()) {
        focusHolder_ = nullptr;
    }
}

void ScreenWindow::queueFocusHandler(std::function<void()> handler) {
    pendingFocusHandlers_.push_back(std::move(handler));
    if (!drainScheduled_) {
        drainScheduled_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                drainScheduled_ = false;
                if (!focusHandlerRunning_) {
                    runPendingFocusHandlers();
                }
            },
            Qt::QueuedConnection);
    }
}

void ScreenWindow::runPendingFocusHandlers() {
    const bool outer = !focusHandlerRunning_;
    focusHandlerRunning_ = true;
    while (!pendingFocusHandlers_.empty()) {
        std::function<void()> handler = std::move(pendingFocusHandlers_.front());
        pendingFocusHandlers_.pop_front();
        handler();
    }
    if (outer) {
        focusHandlerRunning_ = false;
    }
}

} // namespace ravelle::shell
