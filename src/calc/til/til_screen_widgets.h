// The widgets of the TIL screen, built from its layout table, and its menu bar. Behaviour lives in
// FrmTILDataEntryNEW; here are only the controls and the two kinds the toolkit lacks: an entry
// field that filters typed keys, and a button whose caption wraps.
#pragma once

#include <QIcon>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include <array>

class QAction;
class QLabel;
class QListWidget;
class QMainWindow;
class QMenu;
class QPlainTextEdit;
class QWidget;

namespace ravelle::til {

// A text field of the loan. Typed characters go through CheckWhatIsPressed with the field's
// ActionCode (swallowed ones beep where the filter says so), and no more than `typingLimit`
// characters can be typed; text set by the program is never cut. Clipboard and editing shortcuts
// work as in any text box, except Ctrl+X, which belongs to the screen's File menu.
class EntryTextBox : public QLineEdit {
    Q_OBJECT
public:
    EntryTextBox(int actionCode, int typingLimit, QWidget* parent = nullptr);

    int actionCode() const { return actionCode_; }
    int typingLimit() const { return typingLimit_; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int actionCode_;
    int typingLimit_;
};

// A push button whose caption wraps onto several lines when it does not fit one; text() stays
// the caption as given.
class WrappingButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The controls, by their object names.
struct TilScreenControls {
    EntryTextBox* TextAmountFinanced = nullptr;
    EntryTextBox* TextNumPayments = nullptr;
    EntryTextBox* TextMostCommonPayment = nullptr;
    QListWidget* FrequencyofPay = nullptr;
    EntryTextBox* TextNumDaysInFirstPeriod = nullptr;
    EntryTextBox* TextIrregFirstPayment = nullptr;
    EntryTextBox* TextIrregFinalPayment = nullptr;

    QPushButton* btnCalculate = nullptr;
    QPushButton* btnNewCalculation = nullptr;
    QPushButton* btnPrintInformation = nullptr;
    QPushButton* btnPrintSchedule = nullptr;
    QPushButton* BackToMenu = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* btnWarnings = nullptr;
    QPushButton* StopButton = nullptr;

    QPlainTextEdit* HelpBox = nullptr;
    QLineEdit* StandByMessage = nullptr;
    std::array<QLineEdit*, 5> Text2{};
    std::array<QLineEdit*, 3> APR{};
    QLineEdit* TestNumber3 = nullptr;
    std::array<QLabel*, 13> Label1{};
};

// Creates every control of the layout table on `parent`, in tab order, with places, captions,
// tooltips, colours and fonts.
TilScreenControls BuildTilScreenControls(QWidget* parent);

// The menu bar: "  &File  " (Menu1(0)), " &Options" (Menu1(1)) and the acting title
// " Permissible APR &Variations" (Menu1(4)).
struct TilScreenMenus {
    QMenu* file = nullptr;
    QAction* newCase = nullptr;             // Menu1SubItem(1)
    QAction* printFacts = nullptr;          // Menu1SubPrint(0)
    QAction* printSchedule = nullptr;       // Menu1SubPrint(1)
    QAction* exit = nullptr;                // Menu1SubItem(5)
    std::array<QAction*, 6> perseverance{}; // Menu2SubItem1(1) to (5); [0] unused
    std::array<QAction*, 6> speed{};        // Menu2SubItem2(1) to (5); [0] unused
    QAction* aprVariations = nullptr;       // Menu1(4)
};

TilScreenMenus BuildTilScreenMenus(QMainWindow* window);

// The stop sign of StopButton and the screen's window icon, drawn by the program.
QPixmap StopSignPixmap(int side);
QIcon TilScreenIcon();

} // namespace ravelle::til
