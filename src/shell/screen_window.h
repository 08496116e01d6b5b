// ScreenWindow: what the calculator screens (FrmTILDataEntryNEW, FrmRule78Data) share as windows.
// It sees its controls' keys before they do and turns their focus events into the entering and
// leaving of controls, run after the focus has moved, in the order they happened. It runs the
// screen's activation when the window becomes the active one coming from another window of the
// program, and gives the load, activation and key steps both screens take.
#pragma once

#include "shell/calculator_screen.h"

#include <QMainWindow>
#include <QPointer>

#include <deque>
#include <functional>
#include <span>
#include <string>
#include <string_view>

class QCloseEvent;
class QFocusEvent;
class QKeyEvent;
class QLabel;
class QPlainTextEdit;

namespace ravelle::shell {

class CaseDocument;
class Settings;

class ScreenWindow : public QMainWindow, public UnloadGuard {
    Q_OBJECT
public:
    ~ScreenWindow() override;

    // Shows the screen (loaded or not yet shown) in front and runs its activation.
    void ShowFromMainMenu();

    // The Save / Discard / Cancel question of the screen's case (none without a case document).
    bool QueryUnload() override;
    // The window accepted a close and waits to be deleted: a click or a print run arriving late
    // (a button's delayed click, keys typed ahead) must not start work on it, since the next
    // event pump deletes it.
    bool closed() const { return closed_; }
    // The control being typed in: the focus widget of the active window. Qt sends an inactive
    // window no focus events, so a focus move made there meanwhile (by the program) has not left
    // the control the focus entered last: that one is still being typed in until the window's
    // activation leaves it.
    QWidget* controlBeingTyped() const;

protected:
    // The window deletes itself when closed. Its central widget, the surface named
    // `objectName` + "Surface", is where the screen builds its controls.
    ScreenWindow(const QString& objectName, std::string_view caption, QWidget* parent);

    QWidget* surface() const { return centralWidget(); }

    // Watches the keys and focus of every control on the surface; called once they are built.
    void watchControls();

    // The first load steps of a screen: its top and left those of the main menu (or the screen's
    // corner without one), its size, its back colour from settings line 3 and the text colour
    // of `labels` from line 4.
    void placeAndColour(QWidget* mainMenu, int width, int height, const Settings& settings,
                        std::span<QLabel* const> labels);
    // Runs the load steps; a failure shows `failureText` (OK, no icon, no title), then notice
    // 19, and ends the program at once.
    static void runLoad(const char* failureText, const std::function<void()>& steps);

    // The activation steps both screens take: the About box closed, the I-beam pointer, the
    // window neither minimized nor maximized.
    void activateWindowBasics();

    // The keys both screens handle before their controls: F1 is swallowed and sends Alt+H; in a
    // text box Enter and Down send Tab, Up sends Shift+Tab unless the box's tag is "1". Answers
    // true when the key is swallowed.
    static bool screenKeys(QWidget* control, QKeyEvent* event);

    // BackToMenu: the main menu shown in front; the screen stays loaded.
    static void bringMainMenuToFront(QWidget* mainMenu);
    // HelpNote: the help box emptied, then showing `text`.
    static void showHelpText(QPlainTextEdit* helpBox, const std::string& text);

    // Focus events queue the screen's rules as handlers; a key press, a pump, a button or an
    // engine's focus move runs the pending ones at once.
    void queueFocusHandler(std::function<void()> handler);
    void runPendingFocusHandlers();
    // The screen leaves the control being typed in itself (to calculate or save): on an inactive
    // window, its activation will then enter the focus widget without leaving that control again.
    void leavingControlBeingTyped();

    // The screen's case document: asked before the window closes with unsaved changes.
    void setCaseDocument(CaseDocument* document) { caseDocument_ = document; }

    // The window is asked to close (File, Exit, its close box, the program's end): true when it
    // may, after QueryUnload asked about unsaved changes unless it already has for this close.
    bool mayClose();
    void closeEvent(QCloseEvent* event) override;

    // The screen's own steps, called by the window.
    virtual void Form_Activate() = 0;
    // The key before the control sees it; true swallows it.
    virtual bool Form_KeyDown(QWidget* control, QKeyEvent* event) = 0;
    // `control` was entered / left by the focus. Called as the focus event arrives: the screen
    // queues its rules with queueFocusHandler.
    virtual void controlEntered(QWidget* control) = 0;
    virtual void controlLeft(QWidget* control) = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusArrived(QWidget* control, bool withWindow);
    // Before text is dropped or pasted into `control`: gives it the focus and runs the pending
    // focus rules; false when the control does not hold the focus after them.
    bool enteredForText(QWidget* control);

    // The control the screen last saw entered, until it is left.
    QPointer<QWidget> focusHolder_;
    std::deque<std::function<void()>> pendingFocusHandlers_;
    bool focusHandlerRunning_ = false;
    bool drainScheduled_ = false;
    QMetaObject::Connection activation_;
    CaseDocument* caseDocument_ = nullptr;
    bool unloadSettled_ = false;
    bool closed_ = false;
};

} // namespace ravelle::shell
