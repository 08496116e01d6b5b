// The main menu's behaviour: the start-up sequence with its failure paths, the buttons and the
// exit sequence.
#include "shell/welcome_window.h"

#include "common/number_reading.h"
#include "reports/printer_service.h"
#include "shell/about_box.h"
#include "shell/message_box.h"
#include "shell/message_window.h"
#include "shell/notices.h"
#include "shell/program_end.h"
#include "shell/program_facts.h"
#include "shell/settings.h"
#include "shell/text_file.h"
#include "shell/toolkit.h"
#include "shell/widget_properties.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>
#include <filesystem>

namespace ravelle::shell {

namespace {

constexpr const char* kProbeFileName = "QuenChk.res";
constexpr std::int32_t kLabelColour = 0x00800000;
const std::string kCr = "\r";

std::string OpeningScreenErrorText() {
    return "There has been an error in trying to display the opening screen." + kCr +
           "Press any key for additional information.";
}

std::string WorkingDirectoryText(const std::string& currentDirectory) {
    return "Not finding certain necessary program files." + kCr +
           "Before proceeding, you must solve this problem.  " + kCr + kCr +
           "The Windows 95 Program Menu or Shortcut Properties (or " +
           "the Properties setup in Windows 3.1) must be configured " +
           "to tell Windows that the \"Working\" or \"default\" directory  is the " +
           "same as the name of the directory in which the program file \"Quen.exe\" is "
           "located." +
           kCr + kCr + "The working directory should be \"C:\\QUEN\" assuming you " +
           "used the default setting when you installed the program." + kCr + kCr +
           "You are currently operating in  " + currentDirectory + kCr + kCr +
           "Consult your computer expert if you need assistance in solving this problem.";
}

std::string SecondCopyText() {
    return "A previous instance of this program may already be running." + kCr + kCr +
           "It is not advisable to have duplicate copies of this " +
           "program loaded into memory at the same time." + kCr + kCr +
           "If you agree that the program is already running, click \"YES\" to " +
           "close out this instance of the program and to allow you to return the prior "
           "instance." +
           kCr + kCr + "If you do not agree, and think you may have gotten this message " +
           "in error, click \"NO.\" and you may be able to continue running " +
           "this copy of the program." + kCr + kCr +
           "If you get this message on a network, try installing " +
           "the program to each user's local drive rather than " + "to the network drive.";
}

std::string MakerLines() {
    return std::string(kMakerName) + kCr + kMakerPostBox + kCr + kMakerCity + kCr +
           kMakerTelephone + kCr + kMakerEmail + kCr + kMakerHomePage;
}

} // namespace

FrmWelcome::FrmWelcome(WelcomeServices services) : services_(std::move(services)) {
    setObjectName("FrmWelcome");
    setWindowTitle(kProgramTitle);
    BuildControls();
    BuildMenus();
    SetMenuBackColor(0x00C0C0C0);
    btnStartorQuit_[0]->setEnabled(false);
    btnStartorQuit_[1]->setEnabled(false);
}

// The calculators the menu loaded hold references to it and to its settings: they go with it,
// however the menu ends (its exit sequence has unloaded them already).
FrmWelcome::~FrmWelcome() {
    // The screens refer to this menu and its settings; a question answered Cancel or a screen
    // refusing to close must not leave one behind holding them.
    for (CalculatorScreen* screen : {&tilScreen_, &rule78Screen_, &irregularScreen_}) {
        screen->unload();
        screen->destroy();
    }
}

void FrmWelcome::setTilScreen(CalculatorScreen::Factory factory) {
    tilScreen_.setFactory(std::move(factory));
    btnStartorQuit_[0]->setEnabled(tilScreen_.registered());
}

void FrmWelcome::setRule78Screen(CalculatorScreen::Factory factory) {
    rule78Screen_.setFactory(std::move(factory));
    btnStartorQuit_[1]->setEnabled(rule78Screen_.registered());
}

void FrmWelcome::setIrregularScreen(CalculatorScreen::Factory factory) {
    irregularScreen_.setFactory(std::move(factory));
}

bool FrmWelcome::Form_Load() {
    try {
        // 1. Design size at the top-left corner, disabled and busy while starting.
        SetGeometryTwips(this, 0, 0, 9600, 7200);
        setEnabled(false);
        SetMousePointer(this, pointer::kHourglass);
        PumpEvents();
        show();
        PumpEvents();
        SetMousePointer(this, pointer::kHourglass);
        PumpEvents();
        menuStarting_ = true;

        // 2. The program's files are opened by bare name in its own directory (an installed
        //    copy: the user's folder, made and filled with the defaults on first start).
        if (services_.prepareUserFiles) {
            services_.prepareUserFiles();
        }
        if (!QDir::setCurrent(services_.programDirectory)) {
            throw Failure(failure::pathNotFound().number(),
                          "\"" + services_.programDirectory.toStdString() +
                              "\": " + failure::pathNotFound().description());
        }

        // 3. The probe file proves the directory is the program's and is writable.
        stage_ = Stage::Two;
        ReadFields(ReadWholeFile(kProbeFileName), 1);
        stage_ = Stage::One;
        OverwriteFile(kProbeFileName, "Ravelle - 99\r\n");
        // What a save killed before it finished left behind.
        settings().file().removeStaleReplacements();

        // 4. Place the window where it was last closed, but wholly on the screen: a place saved
        //    on a larger or a second screen must not put it out of reach.
        stage_ = Stage::Two;
        ownLines_ = SettingsFile(kSettingsFileName).readLines();
        MoveTwips(this, LeadingNumber(ownLines_[25]), LeadingNumber(ownLines_[24]));
        KeepOnAvailableScreen(this);

        // 5. The background colour of line 3.
        stage_ = Stage::Zero;
        try {
            SetMenuBackColor(StrictInt32(ownLines_[2]));
        } catch (const Failure& failure) {
            throw SettingsLineFailure(failure, kSettingsFileName, 3);
        }

        // 6. The picture and the labels.
        PumpEvents();
        RunLabelBlock();
        PumpEvents();

        // 7. Load the settings record.
        if (!WelcomeScreen()) {
            return false;
        }
        settingsLoaded_ = true;
        ColourLabels();

        // 8. A second copy asks before it runs.
        if (services_.anotherCopyRunning && services_.anotherCopyRunning()) {
            if (!AskAboutSecondCopy()) {
                return false;
            }
        }

        // 9. Ready.
        PumpEvents();
        SetMousePointer(this, pointer::kArrow);
        menuStarting_ = false;
        setEnabled(true);

        // 10. The check mark of the print font.
        try {
            CheckFontItem(LeadingNumber(settings().value(12)));
        } catch (const Failure& failure) {
            throw SettingsLineFailure(failure, settings().file().path(), 12);
        }

        // 11. Show the labels.
        for (int index : {4, 5, 6, 7}) {
            Label2_[index]->show();
        }
        SetMousePointer(this, pointer::kArrow);
        show();
        return true;
    } catch (const std::exception& caught) {
        ShowStartupFailure(caught);
        return false;
    }
}

void FrmWelcome::ShowStartupFailure(const std::exception& caught) {
    const Failure failure = FailureOf(caught);
    ShowMessageBox(OpeningScreenErrorText());
    if (stage_ == Stage::Two) {
        RunLabelBlock();
        show();
        ShowMessageBox(
            WorkingDirectoryText(QDir::toNativeSeparators(QDir::currentPath()).toStdString()));
    } else if (stage_ == Stage::One) {
        ShowNotice(18, failure);
    } else {
        ShowNotice(19, failure);
    }
    ended_ = true;
    EndProgramAtOnce();
}

void FrmWelcome::RunLabelBlock() {
    GetFlower();
    Label2_[0]->setText(kProgramTitle);
    Label2_[4]->setText(DisplayText(MakerLines()));
    Label2_[5]->setText(kCopyrightLine);
}

void FrmWelcome::GetFlower() {
    try {
        Image1_->hide();
        const QString folder =
            services_.dataDirectory.isEmpty() ? QDir::currentPath() : services_.dataDirectory;
        const QString file = QDir(folder).filePath(QStringLiteral("corvathlogo.bmp"));
        if (!QFileInfo::exists(file)) {
            throw failure::fileNotFound();
        }
        // Reading a FIFO or a device would wait for ever.
        if (!std::filesystem::is_regular_file(file.toStdString())) {
            throw failure::pathFileAccessError();
        }
        QPixmap picture;
        if (!picture.load(file)) {
            throw Failure(481, "Invalid picture");
        }
        Image1_->setPixmap(picture);
        Image1_->show();
        MoveTwips(Image1_, 3280, TopTwips(Image1_));
    } catch (const std::exception& caught) {
        ShowNotice(81, FailureOf(caught));
    }
}

bool FrmWelcome::WelcomeScreen() {
    try {
        PumpEvents();
        if (!settings().ReadSettingsFile(printers())) {
            ended_ = true;
            return false;
        }
        return true;
    } catch (const std::exception& caught) {
        ShowNotice(19, FailureOf(caught));
        ended_ = true;
        EndProgramAtOnce();
        return false;
    }
}

bool FrmWelcome::AskAboutSecondCopy() {
    PumpEvents();
    const int answer = ShowMessageBox(SecondCopyText(), style::kCritical + style::kYesNo,
                                      "Program may already be running");
    if (answer == result::kYes) {
        close();
        return false;
    }
    return true;
}

void FrmWelcome::ColourLabels() {
    for (auto& [index, label] : Label2_) {
        SetForeColor(label, kLabelColour);
    }
}

void FrmWelcome::bringToFront() {
    show();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

void FrmWelcome::btnStartorQuit_Click(int index) {
    PumpEvents();
    if (menuStarting_ || unloaded_) {
        return;
    }
    switch (index) {
    case 0:
        tilScreen_.show(*this);
        break;
    case 3:
        if (irregularScreen_.registered()) {
            irregularScreen_.show(*this);
        } else {
            ShowMessage(104, MessageShow::Modal, this);
        }
        break;
    case 1:
        rule78Screen_.show(*this);
        break;
    case 2:
        close();
        break;
    default:
        break;
    }
}

void FrmWelcome::ShowAboutBoxFromMenu() {
    ShowAboutBox(this);
}

void FrmWelcome::ShowDatesMessage() {
    ShowMessage(103, MessageShow::Modal, this);
}

void FrmWelcome::ShowRelatedProgramMessage() {
    ShowMessage(121, MessageShow::Modal, this);
}

void FrmWelcome::closeEvent(QCloseEvent* event) {
    if (unloaded_ || ended_) {
        event->accept();
        return;
    }
    if (!settingsLoaded_) {
        // Closed while starting, before the settings are in memory: saving now would write an
        // empty settings file, so the request is ignored like the buttons' clicks.
        event->ignore();
        return;
    }
    // A calculator whose unsaved changes the user keeps keeps the program running.
    if (!tilScreen_.unload() || !rule78Screen_.unload() || !irregularScreen_.unload()) {
        event->ignore();
        return;
    }
    UnloadMessages();
    settings().setValue(25, std::to_string(std::max(0, TopTwips(this))));
    settings().setValue(26, std::to_string(std::max(0, LeftTwips(this))));
    settings().WriteSettingsFile();
    UnloadAboutBox();
    unloaded_ = true;
    event->accept();
    emit Unloaded();
}

void FrmWelcome::changeEvent(QEvent* event) {
    // The user coming back to the menu from the About box unloads it. Activation that passes
    // through the menu on the way to a box just shown (as a closing menu hands it back) does not.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() &&
        LoadedAboutBox() != nullptr && LoadedAboutBox()->hasBeenActive()) {
        UnloadAboutBox();
    }
    QMainWindow::changeEvent(event);
}

} // namespace ravelle::shell
