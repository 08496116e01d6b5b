// The message window: its design layout, the load handler that fills it, and its show/unload.
#include "shell/message_window.h"

#include "shell/message_texts.h"
#include "shell/twips.h"
#include "shell/widget_properties.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace ravelle::shell {

std::uint8_t MessageNumber = 0;

namespace {

QPointer<frmMessages> loaded;

constexpr std::int32_t kWhite = 0x00FFFFFF;
constexpr std::int32_t kDarkBlue = 0x00800000;
constexpr std::int32_t kBlack = 0x00000000;

} // namespace

frmMessages::frmMessages(QWidget* caller)
    : QDialog(caller != nullptr ? caller->window() : nullptr,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("frmMessages");
    SetBackColor(this, kWhite);
    SetGeometryTwips(this, 0, 0, 8940, 6330);
    setFixedSize(size());

    Frame1_ = new QFrame(this);
    Frame1_->setObjectName("Frame1");
    Frame1_->setFrameShape(QFrame::Box);
    SetBackColor(Frame1_, kWhite);
    SetGeometryTwips(Frame1_, 120, 120, 8775, 6015);

    heading_ = new QLabel(Frame1_);
    heading_->setObjectName("Label1(1)");
    heading_->setFont(NamedFont("MS Sans Serif", 8.25, true));
    heading_->setWordWrap(true);
    heading_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetForeColor(heading_, kDarkBlue);
    SetGeometryTwips(heading_, 240, 360, 5175, 975);

    body_ = new QLabel(Frame1_);
    body_->setObjectName("Label1(0)");
    body_->setWordWrap(true);
    body_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetGeometryTwips(body_, 240, 960, 8415, 4935);

    HelpBox_ = new QPlainTextEdit(Frame1_);
    HelpBox_->setObjectName("HelpBox");
    HelpBox_->setReadOnly(true);
    HelpBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    HelpBox_->setFont(NamedFont("MS Sans Serif", 9.75));
    HelpBox_->viewport()->setCursor(Qt::ArrowCursor);
    SetForeColor(HelpBox_, kBlack);
    SetBackColor(HelpBox_, kWhite);
    SetGeometryTwips(HelpBox_, 1200, 960, 5895, 4620);

    OkButton_ = new QPushButton("OK", Frame1_);
    OkButton_->setObjectName("OkButton");
    SetGeometryTwips(OkButton_, 7080, 240, 975, 375);
    connect(OkButton_, &QPushButton::clicked, this, &QDialog::accept);

    Form_Load(caller);
}

void frmMessages::Form_Load(QWidget* caller) {
    loadedNumber_ = MessageNumber;
    // 1. Place the window.
    MoveTwips(this, 240, 240);
    // 2. The body label in size 10 without a border; the scrolling box hidden; OK is the default
    //    button (Enter) and, as the dialog's only button, Esc closes the window like it.
    body_->setFont(NamedFont("MS Sans Serif", 10));
    body_->setFrameShape(QFrame::NoFrame);
    body_->show();
    HelpBox_->hide();
    Frame1_->setFrameShape(QFrame::NoFrame);
    OkButton_->setDefault(true);
    OkButton_->setAutoDefault(true);

    const std::optional<MessageText> message = MessageTextFor(loadedNumber_);
    if (!message) {
        return;
    }
    // 3. Every message of the catalogue narrows the window.
    SetGeometryTwips(body_, 240, 960, 6315, 4935);
    SetGeometryTwips(Frame1_, 120, 120, 6615, 6015);
    setFixedSize(TwipsToPixels(7215), height());
    MoveTwips(OkButton_, 5310, 240);
    MoveTwips(HelpBox_, 480, 960);
    // 4. Caption, heading and text.
    setWindowTitle(QString::fromStdString(message->caption));
    heading_->setText(QString::fromStdString(message->caption));
    if (message->scrolling) {
        body_->hide();
        body_->clear();
        HelpBox_->setFont(NamedFont("MS Sans Serif", message->bodyFontSize));
        HelpBox_->setPlainText(DisplayText(message->body));
        HelpBox_->show();
    } else {
        body_->setFont(NamedFont("MS Sans Serif", message->bodyFontSize));
        body_->setText(DisplayText(message->body));
    }
    if (loadedNumber_ == 101 && caller != nullptr) {
        move(x(), caller->window()->y());
    }
}

void frmMessages::done(int result) {
    MessageNumber = 0;
    if (loaded == this) {
        loaded = nullptr;
    }
    QDialog::done(result);
    deleteLater();
}

void ShowMessages(MessageShow mode, QWidget* caller) {
    if (loaded != nullptr) {
        if (loaded->loadedNumber() == MessageNumber && mode == MessageShow::Modeless) {
            loaded->raise();
            loaded->activateWindow();
            return;
        }
        // The earlier window goes; closing it clears the number, so keep the one asked for.
        const std::uint8_t asked = MessageNumber;
        loaded->done(QDialog::Rejected);
        MessageNumber = asked;
    }
    auto* window = new frmMessages(caller);
    loaded = window;
    if (mode == MessageShow::Modal) {
        window->setWindowModality(Qt::ApplicationModal);
        window->exec();
    } else {
        window->setWindowModality(Qt::NonModal);
        window->show();
        window->raise();
        window->activateWindow();
    }
}

void ShowMessage(std::uint8_t number, MessageShow mode, QWidget* caller) {
    MessageNumber = number;
    ShowMessages(mode, caller);
}

frmMessages* LoadedMessages() {
    return loaded;
}

void UnloadMessages() {
    if (loaded != nullptr) {
        loaded->done(QDialog::Rejected);
    }
}

} // namespace ravelle::shell
