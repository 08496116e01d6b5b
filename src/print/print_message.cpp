// The "Printing" notice window.
#include "print/print_message.h"

#include "print/print_dialog_layout.h"
#include "shell/twips.h"
#include "shell/widget_properties.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace ravelle::print {
namespace {

constexpr int kWidth = 3900;
constexpr int kHeight = 2190;

} // namespace

PrintMessage::PrintMessage(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      label1_(new QLabel(this)) {
    setObjectName(QStringLiteral("PrintMessage"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setFont(shell::NamedFont(shell::QText(kDialogFontName), kDialogFontSize, true));
    label1_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label1_->setWordWrap(true);
    shell::SetGeometryTwips(label1_, 240, 360, 3375, 1695);

    // Centred on the screen: left = screen width / 2 - window width / 2, and so for the top.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen != nullptr ? screen->geometry() : QRect(0, 0, 640, 480);
    const double left = shell::PixelsToTwips(area.width()) / 2.0 - kWidth / 2.0;
    const double top = shell::PixelsToTwips(area.height()) / 2.0 - kHeight / 2.0;
    shell::SetGeometryTwips(this, shell::PixelsToTwips(area.x()) + left,
                            shell::PixelsToTwips(area.y()) + top, kWidth, kHeight);
    setFixedSize(size());
}

void PrintMessage::setLabelText(const std::string& text) {
    labelText_ = text;
    label1_->setText(shell::DisplayText(text));
}

void PrintMessage::closeEvent(QCloseEvent* event) {
    // Without a control box the user cannot close the notice; the print run closes it.
    if (!event->spontaneous()) {
        event->accept();
        return;
    }
    event->ignore();
}

} // namespace ravelle::print
