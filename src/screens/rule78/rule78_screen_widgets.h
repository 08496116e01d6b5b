// The widgets of the Rule of 78s screen, built from its layout table, and its menu bar. Behaviour
// lives in FrmRule78Data; here are only the controls and the menu.
#pragma once

#include "shell/entry_box.h"

#include <array>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace ravelle::rule78 {

// The controls, by their object names. The amount and date boxes filter their typed keys with
// CheckWhatIsPressed (amounts: code 3, at most 13 characters typed or pasted; dates: code 2).
struct Rule78ScreenControls {
    shell::EntryBox* TextFinanceCharge = nullptr;
    shell::EntryBox* TextOtherCharge1 = nullptr;
    shell::EntryBox* TextOtherCharge2 = nullptr;
    std::array<shell::EntryBox*, 3> MyDateBox1{};

    QPushButton* btnCalculate = nullptr;
    QPushButton* btnNewCalculation = nullptr;
    QPushButton* btnPrintInformation = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* BackToMenu = nullptr;
    std::array<QPushButton*, 2> Command1{}; // "&Help", "&Re-calculate"

    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 2> Option1{};
    QPlainTextEdit* HelpBox = nullptr;
    std::array<QLineEdit*, 9> Text2{};
    std::array<QLabel*, 12> Label1{};

    // The three amount boxes, in screen order.
    std::array<shell::EntryBox*, 3> amountBoxes() const {
        return {TextFinanceCharge, TextOtherCharge1, TextOtherCharge2};
    }
};

// Creates every control of the layout table on `parent`, with places, captions, tooltips,
// colours, fonts and the tab order.
Rule78ScreenControls BuildRule78ScreenControls(QWidget* parent);

// The menu bar: "  &File  " with "Start a &new case" (Ctrl+N), "&Print these calculations"
// (Ctrl+P) and "E&xit - back to the main menu" (Ctrl+X), separators before, between and after
// (the case items of the screen's case document go before the print item); "  &Edit  " with
// "Copy Results" (Ctrl+Shift+C).
struct Rule78ScreenMenus {
    QMenu* file = nullptr;
    QAction* newCase = nullptr;
    QAction* print = nullptr;
    QAction* exit = nullptr;
    QMenu* edit = nullptr;
    QAction* copyResults = nullptr;
};

Rule78ScreenMenus BuildRule78ScreenMenus(QMainWindow* window);

} // namespace ravelle::rule78
