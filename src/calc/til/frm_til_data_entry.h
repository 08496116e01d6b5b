// FrmTILDataEntryNEW: the Truth-in-Lending screen. It holds the loan record, runs the entry rules
// in its fields' focus and key events, runs Calculate through its engine host, and answers its
// buttons and menus. Its controls come from til_screen_widgets.h; printing is answered outside
// through the two print signals.
#pragma once

#include "calc/til/til_entry_rules.h"
#include "calc/til/til_loan.h"
#include "calc/til/til_screen_host.h"
#include "calc/til/til_screen_widgets.h"

#include <QFocusEvent>
#include <QMainWindow>
#include <QPointer>

#include <deque>
#include <functional>

namespace ravelle::reports {
struct PrintRunState;
}
namespace ravelle::shell {
class Settings;
}

namespace ravelle::til {

// What the screen needs from the program around it.
struct TilScreenContext {
    shell::Settings& settings;
    // The main menu: the screen loads over it, and BackToMenu brings it to the front.
    QWidget* mainMenu = nullptr;
    // The print runs' shared state, whose case description lines a new case empties.
    reports::PrintRunState* printRun = nullptr;
};

class FrmTILDataEntryNEW : public QMainWindow {
    Q_OBJECT
public:
    // Loads the screen: builds its controls, places it over the main menu and runs its load
    // rules (colours from the settings, "Monthly", the Options check marks). The screen deletes
    // itself when it is unloaded (File, Exit or its close box).
    explicit FrmTILDataEntryNEW(TilScreenContext context, QWidget* parent = nullptr);
    ~FrmTILDataEntryNEW() override;

    TilLoan& loan() { return loan_; }
    const TilLoan& loan() const { return loan_; }
    const TilScreenControls& controls() const { return controls_; }
    const TilScreenMenus& menus() const { return menus_; }
    const TilScreenHost& host() const { return host_; }

    // Calculate, as a click on btnCalculate (or setting its value to true) runs it. Pressed
    // while a calculation runs, it is ignored and the running one goes on.
    void PressCalculate();
    bool calculationRunning() const { return calculating_; }

    // Shows the screen (loaded or not yet shown) in front and runs its activation.
    void ShowFromMainMenu();

    // Shows help topic HelpNum (1 to 7) in HelpBox; any other number leaves it empty.
    void HelpNote(int HelpNum);

    // File, Exit: unloads the screen. During a calculation the search is stopped first and the
    // screen goes when the calculation has returned.
    void Unload();

signals:
    // btnPrintInformation and File, Print, "Print - facts on this screen".
    void printCalculationsRequested();
    // btnPrintSchedule and File, Print, "Print - schedule of payments".
    void printScheduleRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void Form_Activate();
    bool Form_KeyDown(QWidget* control, QKeyEvent* event);
    void connectControls();
    void btnNewCalculation_Click();
    void BackToMenu_Click();
    void Command3_Click();
    void btnWarnings_Click();
    void StopButton_Click();
    void factorItemClicked(int settingsLine, int index);
    void checkFactorItems(int settingsLine);

    // The entry controls and the rules.
    QWidget* controlOf(EntryControl control) const;
    bool isEntryControl(QObject* object, EntryControl& control) const;
    void readEntryTexts();
    void showEntryTexts();
    void focusEntered(QWidget* widget, const QFocusEvent* event);
    void focusLeft(QWidget* widget, const QFocusEvent* event);
    void gotFocus(EntryControl control);
    void lostFocus(EntryControl control);
    void moveFocus(FocusTarget target);

    // Focus events run their rules after the focus has moved, in the order they happened, as
    // queued handlers; a key press, a pump or a focus move of the engine runs the pending ones.
    void queueFocusHandler(std::function<void()> handler);
    void runPendingFocusHandlers();

    TilScreenContext context_;
    TilLoan loan_;
    TilEntryTexts texts_;
    TilEntryRules rules_{loan_, texts_};
    TilScreenControls controls_;
    TilScreenMenus menus_;
    TilScreenHost host_;

    QPointer<QWidget> enteredControl_; // the entry control entered and not yet left
    std::deque<std::function<void()>> pendingFocusHandlers_;
    bool focusHandlerRunning_ = false;
    bool drainScheduled_ = false;
    bool showingTexts_ = false;
    bool calculating_ = false;
    bool newCaseAfterCalculation_ = false;
    bool unloadAfterCalculation_ = false;
};

} // namespace ravelle::til
