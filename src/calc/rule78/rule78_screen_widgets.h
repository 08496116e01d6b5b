// The widgets of the Rule of 78s screen, built from its layout table, and its menu bar. Behaviour
// lives in FrmRule78Data; here are only the controls and the entry box that filters typed keys.
#pragma once

#include <QLineEdit>

#include <array>

class QAction;
class QGroupBox;
class QLabel;
class QMainWindow;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace ravelle::rule78 {

// An amount or date box. Typed characters go through CheckWhatIsPressed with the box's action
// code (swallowed ones make no sound). With a typing limit, no more characters than that can be
// typed or pasted; text set by the program is never cut.
class Rule78EntryBox : public QLineEdit {
    Q_OBJECT
public:
    // typingLimit 0: no limit.
    Rule78EntryBox(int actionCode, int typingLimit, QWidget* parent = nullptr);

    int actionCode() const { return actionCode_; }
    int typingLimit() const { return typingLimit_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void keepWithinLimit();

    int actionCode_;
    int typingLimit_;
};

// The characters an amount box takes by typing or pasting.
inline constexpr int kAmountBoxTypingLimit = 13;

// The controls, by their object names.
struct Rule78ScreenControls {
    Rule78EntryBox* TextFinanceCharge = nullptr;
    Rule78EntryBox* TextOtherCharge1 = nullptr;
    Rule78EntryBox* TextOtherCharge2 = nullptr;
    std::array<Rule78EntryBox*, 3> MyDateBox1{};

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
    std::array<Rule78EntryBox*, 3> amountBoxes() const {
        return {TextFinanceCharge, TextOtherCharge1, TextOtherCharge2};
    }
};

// Creates every control of the layout table on `parent`, with places, captions, tooltips,
// colours, fonts and the tab order.
Rule78ScreenControls BuildRule78ScreenControls(QWidget* parent);

// The menu bar: "  &File  " with "Start a &new case" (Ctrl+N), "&Print these calculations"
// (Ctrl+P) and "E&xit - back to the main menu" (Ctrl+X), separators before, between and after.
struct Rule78ScreenMenus {
    QMenu* file = nullptr;
    QAction* newCase = nullptr;
    QAction* print = nullptr;
    QAction* exit = nullptr;
};

Rule78ScreenMenus BuildRule78ScreenMenus(QMainWindow* window);

} // namespace ravelle::rule78
