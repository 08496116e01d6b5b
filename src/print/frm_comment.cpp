// The Case Description dialog's behaviour.
#include "print/frm_comment.h"

#include "print/print_texts.h"
#include "reports/print_run_state.h"
#include "shell/toolkit.h"
#include "shell/widget_properties.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ravelle::print {

FrmComment::FrmComment(CaseDescriptionContext context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      context_(context), widgets_(this, CaseDescriptionLayout()) {
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i);
        controls_.CommentsOK[i] = widgets_.as<QPushButton>("CommentsOK(" + n + ")");
        controls_.Label1[i] = widgets_.as<QLabel>("Label1(" + n + ")");
        connect(controls_.CommentsOK[i], &QPushButton::clicked, this,
                [this, i] { CommentsOK_Click(i); });
    }
    controls_.RefLine1 = widgets_.as<QLineEdit>("RefLine1");
    controls_.RefLine2 = widgets_.as<QLineEdit>("RefLine2");
    controls_.Label2 = widgets_.as<QLabel>("Label2");

    setTabOrder(controls_.RefLine1, controls_.RefLine2);
    setTabOrder(controls_.RefLine2, controls_.CommentsOK[0]);
    setTabOrder(controls_.CommentsOK[0], controls_.CommentsOK[1]);
    // The window sees keystrokes before its controls, and the labels' clicks.
    for (QWidget* control :
         {static_cast<QWidget*>(controls_.RefLine1), static_cast<QWidget*>(controls_.RefLine2),
          static_cast<QWidget*>(controls_.CommentsOK[0]),
          static_cast<QWidget*>(controls_.CommentsOK[1]),
          static_cast<QWidget*>(controls_.Label1[0]), static_cast<QWidget*>(controls_.Label1[1])}) {
        control->installEventFilter(this);
    }

    Form_Load();
    controls_.RefLine1->setFocus(Qt::OtherFocusReason);
}

QLineEdit* FrmComment::refLine(int index) const {
    return index == 0 ? controls_.RefLine1 : controls_.RefLine2;
}

void FrmComment::Form_Load() {
    PlaceDialog(this, CaseDescriptionLayout(), context_.mainMenu);
    savedLine1_ = context_.state.CaseLine1;
    savedLine2_ = context_.state.CaseLine2;
}

// Runs each time the dialog becomes the active window: when it is first shown, and again when it
// is activated after another window had the activation.
void FrmComment::Form_Activate() {
    controls_.Label2->setText(
        shell::DisplayText(CaseDescriptionHint(context_.state.CaseDescriptionCaller)));
    controls_.RefLine1->setText(QString::fromStdString(context_.state.CaseLine1));
    controls_.RefLine2->setText(QString::fromStdString(context_.state.CaseLine2));
    // Escape presses CommentsOK(1): keyPressEvent.
    context_.state.CaseDescriptionCaller = 0;
}

void FrmComment::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!shownOnce_) {
        shownOnce_ = true;
        Form_Activate();
    }
}

bool FrmComment::event(QEvent* event) {
    if (event->type() == QEvent::WindowDeactivate) {
        deactivated_ = true;
    } else if (event->type() == QEvent::WindowActivate && deactivated_ && !closing_) {
        deactivated_ = false;
        Form_Activate();
    }
    return QDialog::event(event);
}

bool FrmComment::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        if (Form_KeyDown(watched, static_cast<QKeyEvent*>(event))) {
            return true;
        }
        break;
    case QEvent::FocusIn:
        if (watched == controls_.RefLine1 || watched == controls_.RefLine2) {
            RefLine_GotFocus(watched == controls_.RefLine1 ? 0 : 1);
        }
        break;
    case QEvent::FocusOut:
        if (watched == controls_.RefLine1 || watched == controls_.RefLine2) {
            RefLine_LostFocus(watched == controls_.RefLine1 ? 0 : 1);
        }
        break;
    case QEvent::MouseButtonPress:
        if (watched == controls_.Label1[0] || watched == controls_.Label1[1]) {
            refLine(watched == controls_.Label1[0] ? 0 : 1)->setFocus(Qt::OtherFocusReason);
            return true;
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

// The window's key-down, before the control's own. True when the key is swallowed.
bool FrmComment::Form_KeyDown(QObject* control, QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        shell::SendKeys("{TAB}");
        return true;
    case Qt::Key_Up:
        if (control == controls_.RefLine2) {
            controls_.RefLine1->setFocus(Qt::OtherFocusReason);
            return true;
        }
        return false;
    default:
        return false;
    }
}

void FrmComment::RefLine_GotFocus(int index) {
    refLine(index)->selectAll();
    shell::SetForeColor(controls_.Label1[index], kRed);
}

void FrmComment::RefLine_LostFocus(int index) {
    if (closing_) {
        return; // the dialog is going: the lines are as its buttons left them
    }
    std::string& line = index == 0 ? context_.state.CaseLine1 : context_.state.CaseLine2;
    line = refLine(index)->text().toStdString();
    shell::SetForeColor(controls_.Label1[index], kBlack);
}

void FrmComment::CommentsOK_Click(int index) {
    // A button pressed by its mnemonic takes the focus as a click does, so the line being typed
    // is stored by its box losing the focus before the button acts.
    controls_.CommentsOK[index]->setFocus(Qt::ShortcutFocusReason);
    if (index == 1) {
        context_.state.CaseLine1 = savedLine1_;
        context_.state.CaseLine2 = savedLine2_;
        context_.state.PrintCancelled = true;
    }
    closing_ = true;
    done(index == 0 ? QDialog::Accepted : QDialog::Rejected);
    shell::PumpEvents();
}

void FrmComment::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        controls_.CommentsOK[1]->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FrmComment::closeEvent(QCloseEvent* event) {
    // The dialog has no control box: it closes through its buttons only.
    event->ignore();
}

} // namespace ravelle::print
