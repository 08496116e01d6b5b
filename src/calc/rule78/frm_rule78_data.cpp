// The Rule of 78s screen's behaviour.
#include "calc/rule78/frm_rule78_data.h"

#include "calc/rule78/amount_entry.h"
#include "calc/rule78/date_entry.h"
#include "calc/rule78/rule78_display.h"
#include "calc/rule78/rule78_screen_layout.h"
#include "calc/rule78/rule78_screen_texts.h"
#include "common/number_reading.h"
#include "shell/about_box.h"
#include "shell/message_box.h"
#include "shell/message_window.h"
#include "shell/notices.h"
#include "shell/program_end.h"
#include "shell/settings.h"
#include "shell/toolkit.h"
#include "shell/widget_properties.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace ravelle::rule78 {
namespace {

constexpr int kBackColorLine = 3;
constexpr int kLabelColorLine = 4;

// The first help topic of the amount boxes and of the date boxes.
constexpr int kFirstAmountTopic = 1;
constexpr int kFirstDateTopic = 4;

// Focus changes of the window as a whole rather than between its controls: the window losing or
// regaining the activation (a message box, another window) and the menus opening and closing.
bool isWindowFocusChange(const QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
           reason == Qt::MenuBarFocusReason;
}

// The File menu's shortcuts win over the text boxes' own (Ctrl+X is Exit, not Cut).
bool isMenuShortcut(const QKeyEvent* event) {
    const int key = event->key();
    return event->modifiers() == Qt::ControlModifier &&
           (key == Qt::Key_N || key == Qt::Key_P || key == Qt::Key_X);
}

QString qText(const std::string& text) {
    return QString::fromStdString(text);
}

void setTextIfChanged(QLineEdit* box, const QString& text) {
    if (box->text() != text) {
        box->setText(text);
    }
}

} // namespace

FrmRule78Data::FrmRule78Data(Rule78ScreenContext context, QWidget* parent)
    : QMainWindow(parent), context_(std::move(context)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("FrmRule78Data"));
    setWindowTitle(
        QString::fromUtf8(kRule78ScreenCaption.data(), qsizetype(kRule78ScreenCaption.size())));

    auto* surface = new QWidget(this);
    surface->setObjectName(QStringLiteral("FrmRule78DataSurface"));
    setCentralWidget(surface);
    controls_ = BuildRule78ScreenControls(surface);
    menus_ = BuildRule78ScreenMenus(this);
    shell::SetTag(controls_.TextFinanceCharge, QStringLiteral("1"));
    shell::SetTag(controls_.TextOtherCharge1, QStringLiteral("0"));
    shell::SetTag(controls_.TextOtherCharge2, QStringLiteral("0"));
    connectControls();
    Form_Load();
}

FrmRule78Data::~FrmRule78Data() = default;

void FrmRule78Data::connectControls() {
    for (QWidget* child : centralWidget()->findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
    // Each button first lets the leaving rules of the box it took the focus from run; when that
    // box refused its amount and took the focus back, the click goes no further.
    const auto onClick = [this](QPushButton* button, auto action) {
        connect(button, &QPushButton::clicked, this, [this, action] {
            amountRefused_ = false;
            runPendingFocusHandlers();
            if (!amountRefused_) {
                action();
            }
        });
    };
    onClick(controls_.btnCalculate, [this] { PressCalculate(); });
    onClick(controls_.btnNewCalculation, [this] { btnNewCalculation_Click(); });
    onClick(controls_.btnPrintInformation, [this] { btnPrintInformation_Click(); });
    onClick(controls_.Command2, [this] { Command2_Click(); });
    onClick(controls_.BackToMenu, [this] { BackToMenu_Click(); });
    onClick(controls_.Command1[0], [this] { Command1_Click(0); });
    onClick(controls_.Command1[1], [this] { Command1_Click(1); });

    for (int index = 0; index < 2; ++index) {
        connect(controls_.Option1[static_cast<std::size_t>(index)], &QRadioButton::toggled, this,
                [this, index](bool checked) {
                    if (checked) {
                        RoundingMode_ = static_cast<Rule78Rounding>(index);
                    }
                });
    }
    for (Rule78EntryBox* box : controls_.MyDateBox1) {
        // Change of a date box by the user; the program's own changes are accounted for by
        // the date boxes' rules themselves.
        connect(box, &QLineEdit::textEdited, this, [this] { dates_.userEdited(); });
    }

    connect(menus_.newCase, &QAction::triggered, controls_.btnNewCalculation, &QPushButton::click);
    connect(menus_.print, &QAction::triggered, controls_.btnPrintInformation, &QPushButton::click);
    connect(menus_.exit, &QAction::triggered, this, &QWidget::close);
}

// ---------------------------------------------------------------------------------------------
// Load and activation

void FrmRule78Data::Form_Load() {
    try {
        if (context_.mainMenu != nullptr) {
            shell::SetGeometryTwips(this, shell::LeftTwips(context_.mainMenu),
                                    shell::TopTwips(context_.mainMenu), kRule78ScreenWidth,
                                    kRule78ScreenHeight);
        } else {
            shell::SetGeometryTwips(this, 0, 0, kRule78ScreenWidth, kRule78ScreenHeight);
        }
        shell::SetBackColor(centralWidget(), StrictInt32(context_.settings.value(kBackColorLine)));
        const std::int32_t labelColor = StrictInt32(context_.settings.value(kLabelColorLine));
        for (QLabel* label : controls_.Label1) {
            shell::SetForeColor(label, labelColor);
        }
        controls_.Option1[0]->setChecked(true);
        RoundingMode_ = Rule78Rounding::RoundUpIfHalf;
        dates_ = DateBoxes{};
    } catch (const std::exception& caught) {
        shell::ShowMessageBox(kRule78LoadFailureText);
        shell::ShowNotice(19, shell::FailureOf(caught));
        shell::EndProgramAtOnce();
    }
}

void FrmRule78Data::ShowFromMainMenu() {
    show();
    raise();
    activateWindow();
}

void FrmRule78Data::Form_Activate() {
    shell::UnloadAboutBox();
    shell::SetMousePointer(this, shell::pointer::kIBeam);
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) {
        setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    }
}

bool FrmRule78Data::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        Form_Activate();
    }
    return QMainWindow::event(event);
}

// ---------------------------------------------------------------------------------------------
// Keys and focus

bool FrmRule78Data::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr) {
        return QMainWindow::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        if (isMenuShortcut(static_cast<QKeyEvent*>(event))) {
            event->ignore();
            return true;
        }
        break;
    case QEvent::KeyPress:
        // A key typed right after a focus move finds the box already entered (selected).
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
    case QEvent::FocusIn:
        focusArrived(widget, isWindowFocusChange(static_cast<QFocusEvent*>(event)));
        break;
    case QEvent::FocusOut:
        if (!isWindowFocusChange(static_cast<QFocusEvent*>(event))) {
            focusHolder_ = nullptr;
            const int entry = entryOf(widget);
            if (entry >= 0) {
                queueFocusHandler([this, entry] { lostFocus(entry); });
            }
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

// The window sees keys before its controls. Returns true when the key is swallowed.
bool FrmRule78Data::Form_KeyDown(QWidget* control, QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_F1) {
        shell::SendKeys("%(H)");
        return true;
    }
    if (shell::IsTextBox(control)) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) {
            shell::SendKeys("{TAB}");
        } else if (key == Qt::Key_Up && shell::Tag(control) != QLatin1String("1")) {
            shell::SendKeys("+{TAB}");
        }
    }
    return false;
}

// The focus arrived at `control`. Coming back with the window's activation to the control that
// had it, it changes nothing. Any other arrival enters the control; one that comes with the
// activation (the focus was moved while a message box had the window inactive) also leaves the
// control that had the focus before.
void FrmRule78Data::focusArrived(QWidget* control, bool withWindow) {
    if (withWindow && control == focusHolder_) {
        return;
    }
    const int left = withWindow ? entryOf(focusHolder_) : -1;
    if (left >= 0) {
        queueFocusHandler([this, left] { lostFocus(left); });
    }
    focusHolder_ = control;
    const int entered = entryOf(control);
    if (entered >= 0) {
        queueFocusHandler([this, entered] { gotFocus(entered); });
    }
}

Rule78EntryBox* FrmRule78Data::entryBox(int entry) const {
    if (entry < kFirstDateEntry) {
        return controls_.amountBoxes().at(static_cast<std::size_t>(entry));
    }
    return controls_.MyDateBox1.at(static_cast<std::size_t>(entry - kFirstDateEntry));
}

int FrmRule78Data::entryOf(const QObject* object) const {
    if (object == nullptr) {
        return -1;
    }
    for (int entry = 0; entry < kEntryCount; ++entry) {
        if (entryBox(entry) == object) {
            return entry;
        }
    }
    return -1;
}

void FrmRule78Data::gotFocus(int entry) {
    Rule78EntryBox* box = entryBox(entry);
    if (entry < kFirstDateEntry) {
        // Leading blanks go, so that the amount can be typed over or mended.
        const QString text = box->text();
        qsizetype blanks = 0;
        while (blanks < text.size() && text.at(blanks) == QLatin1Char(' ')) {
            ++blanks;
        }
        setTextIfChanged(box, text.mid(blanks));
        box->selectAll();
        HelpNote(kFirstAmountTopic + entry);
        return;
    }
    const std::string shown = dates_.enter(box->text().toStdString(), context_.today());
    setTextIfChanged(box, qText(shown));
    box->selectAll();
    HelpNote(kFirstDateTopic + entry - kFirstDateEntry);
}

bool FrmRule78Data::lostFocus(int entry) {
    if (entry < kFirstDateEntry) {
        return ValidateAmountEntry(entry);
    }
    Rule78EntryBox* box = entryBox(entry);
    const DateBoxes::LeaveOutcome outcome =
        dates_.leave(entry - kFirstDateEntry, box->text().toStdString(), context_.today());
    if (!outcome.Message.empty()) {
        shell::ShowMessageBox(outcome.Message, shell::style::kInformation, kInvalidDateTitle);
    }
    setTextIfChanged(box, qText(outcome.BoxText));
    return true;
}

// The check and commit of an amount box on leaving it. A text that is not a dollar amount keeps
// the focus in its box after the message; it stays as typed, so that it can be mended.
bool FrmRule78Data::ValidateAmountEntry(int amount) {
    Rule78EntryBox* box = entryBox(amount);
    const std::optional<double> value = ReadAmountEntry(box->text().toStdString());
    if (!value) {
        amountRefused_ = true;
        shell::ShowMessageBox(kInvalidAmountMessage, shell::style::kCritical, kInvalidAmountTitle);
        box->setFocus(Qt::OtherFocusReason);
        return false;
    }
    amounts_[static_cast<std::size_t>(amount)] = *value;
    setTextIfChanged(box, qText(AmountBoxText(*value)));
    return true;
}

void FrmRule78Data::queueFocusHandler(std::function<void()> handler) {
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

void FrmRule78Data::runPendingFocusHandlers() {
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

// ---------------------------------------------------------------------------------------------
// Calculate and the print button

Rule78Input FrmRule78Data::storedInput() const {
    return Rule78Input{
        .FinanceChargeAmount = amounts_[0],
        .OtherCharge1Amount = amounts_[1],
        .OtherCharge2Amount = amounts_[2],
        .BeginDate = dates_.date(kBeginDateBox),
        .RefundDate = dates_.date(kRefundDateBox),
        .EndDate = dates_.date(kEndDateBox),
        .RoundingMode = RoundingMode_,
    };
}

void FrmRule78Data::PressCalculate() {
    calculationRejected_ = false;
    amountRefused_ = false;
    runPendingFocusHandlers();
    // The box the cursor is in counts as left, so that what it shows is what is calculated
    // (Ctrl+P prints without moving the focus).
    const int typing = entryOf(QApplication::focusWidget());
    if (typing >= 0) {
        lostFocus(typing);
    }
    if (amountRefused_) {
        calculationRejected_ = true;
        return;
    }
    const Rule78Outcome outcome = ComputeRule78Refund(storedInput());
    if (const auto* rejection = std::get_if<Rule78Rejection>(&outcome)) {
        shell::ShowMessageBox(rejection->Message, shell::style::kInformation);
        entryBox(kFirstDateEntry + rejection->FocusBox)->setFocus(Qt::OtherFocusReason);
        calculationRejected_ = true;
        return;
    }
    result_ = std::get<Rule78Result>(outcome);
    showResults(*result_);
}

void FrmRule78Data::showResults(const Rule78Result& result) {
    const std::array<std::string, 9> texts = ResultBoxTexts(result);
    for (std::size_t box = 0; box < texts.size(); ++box) {
        controls_.Text2[box]->setText(qText(texts[box]));
    }
    const std::array<std::string, 3> captions = ColumnCaptions(result);
    for (std::size_t column = 0; column < captions.size(); ++column) {
        controls_.Label1[9 + column]->setText(shell::DisplayText(captions[column]));
    }
}

void FrmRule78Data::btnPrintInformation_Click() {
    if (context_.printCalculations) {
        context_.printCalculations(*this);
    } else {
        CalculateForPrinting();
    }
}

bool FrmRule78Data::CalculateForPrinting() {
    PressCalculate();
    if (calculationRejected_) {
        calculationRejected_ = false;
        shell::SetMousePointer(this, shell::pointer::kIBeam);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Buttons

void FrmRule78Data::btnNewCalculation_Click() {
    for (Rule78EntryBox* box : controls_.amountBoxes()) {
        box->clear();
    }
    amounts_.fill(0.0);
    for (Rule78EntryBox* box : controls_.MyDateBox1) {
        box->clear();
    }
    dates_.clear();
    for (QLineEdit* box : controls_.Text2) {
        box->clear();
    }
    controls_.TextFinanceCharge->setFocus(Qt::OtherFocusReason);
}

void FrmRule78Data::BackToMenu_Click() {
    if (context_.mainMenu == nullptr) {
        return;
    }
    context_.mainMenu->show();
    context_.mainMenu->raise();
    context_.mainMenu->activateWindow();
}

void FrmRule78Data::Command1_Click(int index) {
    if (index == 0) {
        shell::ShowMessageBox(kRoundingHelpText, shell::style::kOkOnly, kRoundingHelpTitle);
    } else {
        PressCalculate();
    }
}

void FrmRule78Data::Command2_Click() {
    shell::ShowMessage(103, shell::MessageShow::Modal, this);
}

void FrmRule78Data::HelpNote(int HelpNum) {
    controls_.HelpBox->clear();
    controls_.HelpBox->setPlainText(shell::DisplayText(HelpTopicText(HelpNum)));
}

} // namespace ravelle::rule78
