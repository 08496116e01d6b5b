// The main menu `FrmWelcome`, first and last window of a run. Form_Load() is the start-up
// sequence: the program's directory becomes the working directory, the probe file proves it holds
// the program's files and is writable, the window is placed and coloured from the settings file,
// `Settings` is loaded, a second copy asks before running, and the menu is enabled. Closing the
// window is the exit sequence: the calculators and the message window are unloaded, the window
// position is stored in settings lines 25 and 26, and the settings file is written.
//
// Every failure of start-up shows its boxes and ends the program at once through
// EndProgramAtOnce() (program_end.h); Form_Load() then returns false.
#pragma once

#include "shell/calculator_screen.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <functional>
#include <map>

class QAction;
class QLabel;
class QPushButton;

namespace ravelle::reports {
class PrinterService;
}

namespace ravelle::shell {

class Settings;

// What the main menu needs from outside; main() gives the real ones, tests their own.
struct WelcomeServices {
    reports::PrinterService& printers;
    Settings& settings;
    // The directory start-up makes the working directory: the program's own directory when it
    // runs portable, the user's folder of an installed copy (user_files.h). The settings and the
    // start-up probe are opened there by bare name.
    QString programDirectory;
    // Where the main-menu picture is read from; programDirectory when empty.
    QString dataDirectory;
    // Runs before programDirectory becomes the working directory: an installed copy makes the
    // user's folder and copies its defaults there (SeedUserFiles). A Failure it throws ends
    // start-up with notice 19.
    std::function<void()> prepareUserFiles;
    // Whether another copy of the program is already running (SingleInstance in the program).
    std::function<bool()> anotherCopyRunning;
};

class FrmWelcome : public QMainWindow {
    Q_OBJECT

public:
    explicit FrmWelcome(WelcomeServices services);
    ~FrmWelcome() override;

    // The start-up sequence. True when the menu is ready; false when start-up failed and the
    // program was ended, or when the user chose to close this second copy.
    bool Form_Load();

    // Registers the calculator screens (calculator_screen.h). A button whose screen is not
    // registered stays disabled.
    void setTilScreen(CalculatorScreen::Factory factory);
    void setRule78Screen(CalculatorScreen::Factory factory);
    // The Irregular Payments screen; while none is registered, its button shows message 104.
    void setIrregularScreen(CalculatorScreen::Factory factory);
    CalculatorScreen& tilScreen() { return tilScreen_; }
    CalculatorScreen& rule78Screen() { return rule78Screen_; }
    CalculatorScreen& irregularScreen() { return irregularScreen_; }

    // The settings record and the printers, for the screens the menu opens.
    Settings& settings() { return services_.settings; }
    reports::PrinterService& printers() { return services_.printers; }

    // Shows the menu and brings it to the front (a calculator's "&Back to Main Menu").
    void bringToFront();

    // Click of btnStartorQuit(index): 0 TIL screen, 3 Irregular Payments screen (message 104
    // when none is registered), 1 Rule of 78s screen, 2 Exit.
    // Pumps events first; does nothing while the menu is starting.
    void btnStartorQuit_Click(int index);
    // Click of the screen-colour item Menu7(index), 1 to 7.
    void Menu7_Click(int index);
    // Click of the print-font item MenuFont(index), 0 to 2.
    void MenuFont_Click(int index);

    // True from the start of loading until the window is enabled.
    bool MenuStarting() const { return menuStarting_; }
    // True once the exit sequence has run and the window is unloaded.
    bool unloaded() const { return unloaded_; }
    // The main menu's background colour number (&H00BBGGRR& or a system colour).
    std::int32_t backColor() const { return backColor_; }

signals:
    // The exit sequence has finished: the program ends when its last window is unloaded.
    void Unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    enum class Stage { Unset, Zero, One, Two };

    void BuildControls();
    void BuildMenus();
    void GetFlower();
    bool WelcomeScreen();
    void RunLabelBlock();
    void ShowStartupFailure(const std::exception& caught);
    bool AskAboutSecondCopy();
    void SetMenuBackColor(std::int32_t colour);
    void ColourLabels();
    // Checks the print-font item whose index is `value` rounded to a whole number, halves to
    // even; throws Failure 6 for a value beyond a 16-bit integer, 340 for an index with no item.
    void CheckFontItem(double value);
    void ShowAboutBoxFromMenu();
    void ShowDatesMessage();
    void ShowRelatedProgramMessage();

    WelcomeServices services_;
    CalculatorScreen tilScreen_;
    CalculatorScreen rule78Screen_;
    CalculatorScreen irregularScreen_;
    bool menuStarting_ = false;
    bool unloaded_ = false;
    bool ended_ = false;
    bool settingsLoaded_ = false;
    Stage stage_ = Stage::Unset;
    std::int32_t backColor_ = 0x00C0C0C0;
    // The main menu's own copy of the settings file's 30 lines (lines 3, 25, 26 are used).
    std::array<std::string, 30> ownLines_;

    std::map<int, QPushButton*> btnStartorQuit_;
    std::map<int, QLabel*> Label2_;
    QLabel* Image1_ = nullptr;
    std::map<int, QAction*> Menu7_;
    std::map<int, QAction*> MenuFont_;
};

} // namespace ravelle::shell
