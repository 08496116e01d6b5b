// The About box: layout, load handler and its show/unload.
#include "shell/about_box.h"

#include "shell/program_facts.h"
#include "shell/widget_properties.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace ravelle::shell {

namespace {

QPointer<frmAbout> loaded;

// A plain line of the etched separator.
void AddLine(QWidget* parent, const char* name, double left, double right, double top,
             int thicknessPixels, std::int32_t colour) {
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    SetBackColor(line, colour);
    SetGeometryTwips(line, left, top, right - left, 15.0 * thicknessPixels);
}

} // namespace

std::string AboutDescription() {
    const std::string cr = "\r";
    return std::string("A program to calculate the APR in accordance with ") +
           "the Federal Truth-in-Lending laws and to calculate the Rule of 78s refund " +
           "amount for a consumer loan that is repaid or called due prior to the end " +
           "of its term." + cr + cr + kMakerName + cr + kMakerPostBox + cr + kMakerCity + cr +
           kMakerTelephone + cr + kMakerEmail + cr + kMakerHomePage + cr + cr + kCopyrightLine +
           cr + kAuthorsLine;
}

frmAbout::frmAbout(QWidget* opener)
    : QDialog(opener, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName("frmAbout");
    setWindowTitle(QString("About ") + kProgramTitle);
    setFont(NamedFont("MS Sans Serif", 8.25));
    SetGeometryTwips(this, 0, 0, 6210, 6135);
    setFixedSize(size());

    auto* picIcon = new QLabel(this);
    picIcon->setObjectName("picIcon");
    SetBackColor(picIcon, 0x00C0C0C0);
    picIcon->setAlignment(Qt::AlignCenter);
    picIcon->setPixmap(QApplication::windowIcon().pixmap(32, 32));
    SetGeometryTwips(picIcon, 240, 240, 540, 540);

    lblTitle_ = new QLabel(this);
    lblTitle_->setObjectName("lblTitle");
    SetGeometryTwips(lblTitle_, 1050, 240, 3885, 240);

    lblVersion_ = new QLabel(this);
    lblVersion_->setObjectName("lblVersion");
    SetGeometryTwips(lblVersion_, 1050, 540, 3885, 225);

    lblDescription_ = new QLabel(this);
    lblDescription_->setObjectName("lblDescription");
    lblDescription_->setWordWrap(true);
    lblDescription_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetGeometryTwips(lblDescription_, 1050, 1005, 4845, 2850);

    AddLine(this, "Line1(1)", 225, 5880, 3990, 1, 0x00808080);
    AddLine(this, "Line1(0)", 240, 5880, 4005, 2, 0x00FFFFFF);

    auto* cmdOK = new QPushButton("OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    SetGeometryTwips(cmdOK, 4680, 4185, 1260, 585);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    if (opener != nullptr) {
        const QRect area = opener->window()->frameGeometry();
        move(area.center() - rect().center());
    }
    Form_Load();
}

void frmAbout::Form_Load() {
    lblVersion_->setText(QString::fromStdString("Version " + VersionText()));
    lblTitle_->setText(kProgramTitle);
    lblDescription_->setText(DisplayText(AboutDescription()));
}

void frmAbout::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        hasBeenActive_ = true;
    }
    QDialog::changeEvent(event);
}

void frmAbout::done(int result) {
    if (loaded == this) {
        loaded = nullptr;
    }
    QDialog::done(result);
    deleteLater();
}

void ShowAboutBox(QWidget* opener) {
    if (loaded == nullptr) {
        loaded = new frmAbout(opener);
    }
    loaded->show();
    loaded->raise();
    loaded->activateWindow();
}

frmAbout* LoadedAboutBox() {
    return loaded;
}

void UnloadAboutBox() {
    if (loaded != nullptr) {
        loaded->done(QDialog::Rejected);
    }
}

} // namespace ravelle::shell
