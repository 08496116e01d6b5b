// FrmComment, the "Case Description" dialog that opens every print run: two lines of up to 75
// characters that name and describe the case, printed under the title of the reports. OK keeps
// the lines as typed (each is stored when its box loses the focus); Cancel puts back the lines
// from before the dialog and sets PrintCancelled, which stops the print run.
#pragma once

#include "print/dialog_widgets.h"

#include <QDialog>

#include <array>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ravelle::reports {
struct PrintRunState;
}

namespace ravelle::print {

struct CaseDescriptionContext {
    // CaseLine1, CaseLine2, CaseDescriptionCaller (the hint's example) and PrintCancelled.
    reports::PrintRunState& state;
    // The dialog opens 900 twips below and 390 right of the main menu's top-left corner.
    const QWidget* mainMenu = nullptr;
};

struct CaseDescriptionControls {
    std::array<QPushButton*, 2> CommentsOK{}; // "&OK", "&Cancel"
    std::array<QLabel*, 2> Label1{};          // "Line 1", "Line 2"
    QLineEdit* RefLine1 = nullptr;
    QLineEdit* RefLine2 = nullptr;
    QLabel* Label2 = nullptr; // the hint
};

class FrmComment : public QDialog {
    Q_OBJECT
public:
    // Loads the dialog: places it and keeps a copy of the case lines as they are now.
    explicit FrmComment(CaseDescriptionContext context, QWidget* parent = nullptr);

    const CaseDescriptionControls& controls() const { return controls_; }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void Form_Activate();
    bool Form_KeyDown(QObject* control, QKeyEvent* event);
    void RefLine_GotFocus(int index);
    void RefLine_LostFocus(int index);
    void CommentsOK_Click(int index);
    QLineEdit* refLine(int index) const;

    CaseDescriptionContext context_;
    DialogWidgets widgets_;
    CaseDescriptionControls controls_;
    std::string savedLine1_;
    std::string savedLine2_;
    bool shownOnce_ = false;
    bool deactivated_ = false;
    bool closing_ = false;
};

} // namespace ravelle::print
