// The main menu's start-up sequence, its failure paths, the second-copy question, placement
// from the settings file and the exit sequence.
#include "modal_helper.h"
#include "shell/message_box.h"
#include "shell/message_window.h"
#include "shell/single_instance.h"
#include "shell/termination_signals.h"
#include "shell/text_file.h"
#include "shell/toolkit.h"
#include "shell/user_files.h"
#include "shell/widget_properties.h"
#include "startup_rig.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace ravelle::shell;
using ravelle::shell::testing::StartupRig;

Q_DECLARE_METATYPE(std::string)

namespace {

const std::string kOpeningScreenError = "There has been an error in trying to display the opening "
                                        "screen.\rPress any key for additional information.";

std::string WorkingDirectoryMessage(const std::string& directory) {
    return "Not finding certain necessary program files.\rBefore proceeding, you must solve this "
           "problem.  \r\rThe Windows 95 Program Menu or Shortcut Properties (or the Properties "
           "setup in Windows 3.1) must be configured to tell Windows that the \"Working\" or "
           "\"default\" directory  is the same as the name of the directory in which the program "
           "file \"Quen.exe\" is located.\r\rThe working directory should be \"C:\\QUEN\" "
           "assuming you used the default setting when you installed the program.\r\rYou are "
           "currently operating in  " +
           directory +
           "\r\rConsult your computer expert if you need assistance in solving this "
           "problem.";
}

const std::string kSecondCopyQuestion =
    "A previous instance of this program may already be running.\r\rIt is not advisable to have "
    "duplicate copies of this program loaded into memory at the same time.\r\rIf you agree that "
    "the program is already running, click \"YES\" to close out this instance of the program and "
    "to allow you to return the prior instance.\r\rIf you do not agree, and think you may have "
    "gotten this message in error, click \"NO.\" and you may be able to continue running this "
    "copy of the program.\r\rIf you get this message on a network, try installing the program to "
    "each user's local drive rather than to the network drive.";

QLabel* Label2(FrmWelcome& menu, int index) {
    return menu.findChild<QLabel*>(QString("Label2(%1)").arg(index));
}

QPushButton* Button(FrmWelcome& menu, int index) {
    return menu.findChild<QPushButton*>(QString("btnStartorQuit(%1)").arg(index));
}

std::string Tail(const std::string& text, std::size_t length) {
    return text.size() < length ? text : text.substr(text.size() - length);
}

} // namespace

class WelcomeStartupTest : public QObject {
    Q_OBJECT

private slots:
    void normalStart();
    void startupFailures_data();
    void startupFailures();
    void badPictureShowsNotice81AndStartGoesOn_data();
    void badPictureShowsNotice81AndStartGoesOn();
    void commaSplitLines();
    void placementFromTheFileAndExitSavingThePosition_data();
    void placementFromTheFileAndExitSavingThePosition();
    void placeBeyondTheScreenIsBroughtBackAndSavedThere_data();
    void placeBeyondTheScreenIsBroughtBackAndSavedThere();
    void secondCopy_data();
    void secondCopy();
    void buttonsDoNothingWhileStarting();
    void closingBeforeTheSettingsAreLoadedIsIgnored();
    void calculatorScreensOpenOnceAndCloseWithTheMenu();
    void singleInstanceLock();
    void staleSaveFilesAreRemovedAtStartup();
    void installedCopyStartsFromTheDefaultsInTheUsersFolder();
    void terminationSignalRunsTheExitSequence_data();
    void terminationSignalRunsTheExitSequence();
};

void WelcomeStartupTest::normalStart() {
    StartupRig rig;
    const std::string settingsBefore = rig.settingsBytes();
    FrmWelcome& menu = rig.menu();
    QVERIFY(menu.Form_Load());

    QVERIFY(rig.boxes.shown().empty());
    QVERIFY(!rig.end.ended());
    QVERIFY(menu.isVisible());
    QVERIFY(menu.isEnabled());
    QVERIFY(!menu.MenuStarting());
    QCOMPARE(MousePointer(&menu), pointer::kArrow);
    QCOMPARE(menu.windowTitle(), QString("Ravelle"));
    QCOMPARE(QDir::currentPath(), QString::fromStdString(rig.directory.path().string()));
    QCOMPARE(menu.backColor(), 12648447);
    QCOMPARE(BackColor(menu.centralWidget()), 12648447);
    QCOMPARE(WidthTwips(&menu), 9600);
    QCOMPARE(HeightTwips(&menu), 7200);
    QCOMPARE(TopTwips(&menu), 0);
    QCOMPARE(LeftTwips(&menu), 0);

    QCOMPARE(Label2(menu, 0)->text(), QString("Ravelle"));
    QCOMPARE(Label2(menu, 6)->text(), QString("(3/10/02)"));
    QCOMPARE(Label2(menu, 7)->text(), QString("Version 2.2.0"));
    QCOMPARE(Label2(menu, 4)->text().count('\n'), 5); // six lines
    QVERIFY(!Label2(menu, 5)->text().isEmpty());
    for (int index : {0, 4, 5, 6, 7}) {
        QVERIFY(Label2(menu, index)->isVisible());
        QCOMPARE(ForeColor(Label2(menu, index)), 0x00800000);
        QVERIFY(!Label2(menu, index)->autoFillBackground());
    }
    auto* picture = menu.findChild<QLabel*>("Image1(1)");
    QVERIFY(picture->isVisible());
    QVERIFY(!picture->pixmap().isNull());
    QCOMPARE(LeftTwips(picture), 3285); // 3280 twips: the nearest whole pixel
    QCOMPARE(Button(menu, 0)->text(), QString("&APRs/Amortization Tables"));
    QCOMPARE(Button(menu, 3)->text(), QString("APRs with &Irregular Payments"));
    QCOMPARE(Button(menu, 1)->text(), QString("&Rule of 78's Refund"));
    QCOMPARE(Button(menu, 2)->text(), QString("&Exit"));
    // No calculator screen is registered here, so their buttons stay disabled.
    QVERIFY(!Button(menu, 0)->isEnabled());
    QVERIFY(!Button(menu, 1)->isEnabled());
    QVERIFY(Button(menu, 3)->isEnabled());

    QVERIFY(menu.findChild<QAction*>("MenuFont(0)")->isChecked());
    QVERIFY(!menu.findChild<QAction*>("MenuFont(1)")->isChecked());
    QVERIFY(!menu.findChild<QAction*>("Menu7(6)")->isVisible());
    QCOMPARE(rig.settings.StartupPrinterName(), std::string("Office Laser"));
    QCOMPARE(rig.settings.value(3), std::string("12648447"));
    QCOMPARE(ravelle::shell::testing::ReadBytes("QuenChk.res"), std::string("Ravelle - 99\r\n"));
    QCOMPARE(rig.settingsBytes(), settingsBefore);
}

void WelcomeStartupTest::startupFailures_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("boxCount");
    QTest::addColumn<bool>("workingDirectoryMessage");
    QTest::addColumn<std::string>("lastTitle");
    QTest::addColumn<int>("lastStyle");
    QTest::addColumn<std::string>("lastTextEnd");

    QTest::newRow("missing probe file")
        << "no probe" << 2 << true << std::string() << 0 << std::string();
    QTest::newRow("empty probe file")
        << "empty probe" << 2 << true << std::string() << 0 << std::string();
    QTest::newRow("missing settings file")
        << "no settings" << 2 << true << std::string() << 0 << std::string();
    QTest::newRow("29-line settings file")
        << "29 lines" << 2 << true << std::string() << 0 << std::string();
    QTest::newRow("read-only probe file: notice 18")
        << "read-only probe" << 2 << false << std::string("Sorry, but ...") << 16
        << std::string("writable.\r\n\r\nPermission denied  #70");
    QTest::newRow("read-only probe, notice file missing: notice 18 still")
        << "read-only probe, no notices" << 2 << false << std::string("Sorry, but ...") << 16
        << std::string("The program could not write one of its files in its own directory."
                       "\r\n\r\nPermission denied  #70");
    // Notice 19 for a bad settings line names the file ("<settings>" below) and the line.
    QTest::newRow("line 3 no number: notice 19")
        << "bad line 3" << 2 << false << std::string("Sorry, but ...") << 16
        << std::string("for for assistance.\r\n\r\nSettings file \"<settings>\", line 3: Type "
                       "mismatch  #13");
    QTest::newRow("line 3 no colour: notice 19")
        << "line 3 not a colour" << 2 << false << std::string("Sorry, but ...") << 16
        << std::string("for for assistance.\r\n\r\nSettings file \"<settings>\", line 3: Invalid "
                       "property value  #380");
    QTest::newRow("line 12 not a font item: notice 19")
        << "bad line 12" << 2 << false << std::string("Sorry, but ...") << 16
        << std::string("for for assistance.\r\n\r\nSettings file \"<settings>\", line 12: Control "
                       "array element '5' doesn't exist  #340");
    QTest::newRow("line 12 beyond a 16-bit item number: notice 19")
        << "line 12 40000" << 2 << false << std::string("Sorry, but ...") << 16
        << std::string("for for assistance.\r\n\r\nSettings file \"<settings>\", line 12: "
                       "Overflow  #6");
    QTest::newRow("line 12 far beyond any whole number type: notice 19")
        << "line 12 99999999999" << 2 << false << std::string("Sorry, but ...") << 16
        << std::string("for for assistance.\r\n\r\nSettings file \"<settings>\", line 12: "
                       "Overflow  #6");
    // A FIFO in place of a file is refused at once instead of waiting for a writer.
    QTest::newRow("FIFO probe file")
        << "FIFO QuenChk.res" << 2 << true << std::string() << 0 << std::string();
    QTest::newRow("FIFO settings file")
        << "FIFO quenres.res" << 2 << true << std::string() << 0 << std::string();
    QTest::newRow("read-only probe, FIFO notice file: notice 18 still")
        << "read-only probe, FIFO notices" << 2 << false << std::string("Sorry, but ...") << 16
        << std::string("The program could not write one of its files in its own directory."
                       "\r\n\r\nPermission denied  #70");
    QTest::newRow("installed copy whose user folder cannot be made: notice 19 names it")
        << "user folder blocked" << 2 << false << std::string("Sorry, but ...") << 16
        << std::string("for for assistance.\r\n\r\n\"<dir>/blocked/ravelle\": Path not found  #76");
    QTest::newRow("no current printer: procedure box alone")
        << "no printer" << 1 << false << std::string() << 16
        << std::string("An error has occured in Proceedure #5\rPrinter error");
}

void WelcomeStartupTest::startupFailures() {
    QFETCH(QString, damage);
    QFETCH(int, boxCount);
    QFETCH(bool, workingDirectoryMessage);
    QFETCH(std::string, lastTitle);
    QFETCH(int, lastStyle);
    QFETCH(std::string, lastTextEnd);

    StartupRig rig;
    namespace fs = std::filesystem;
    const fs::path dir = rig.directory.path();
    if (const auto at = lastTextEnd.find("<settings>"); at != std::string::npos) {
        lastTextEnd.replace(at, 10, (dir / "quenres.res").string());
    }
    if (const auto at = lastTextEnd.find("<dir>"); at != std::string::npos) {
        lastTextEnd.replace(at, 5, dir.string());
    }
    if (damage == "no probe") {
        fs::remove(dir / "QuenChk.res");
    } else if (damage == "empty probe") {
        ravelle::shell::testing::WriteBytes(dir / "QuenChk.res", "");
    } else if (damage == "no settings") {
        fs::remove(dir / "quenres.res");
    } else if (damage == "29 lines") {
        ravelle::shell::testing::WriteBytes(dir / "quenres.res",
                                            ravelle::shell::testing::NumberedLines(29));
    } else if (damage.startsWith("read-only probe")) {
        ::chmod((dir / "QuenChk.res").c_str(), 0444);
        if (damage.endsWith("no notices")) {
            fs::remove(dir / "Quenems.res");
        } else if (damage.endsWith("FIFO notices")) {
            fs::remove(dir / "Quenems.res");
            QCOMPARE(::mkfifo((dir / "Quenems.res").c_str(), 0600), 0);
        }
    } else if (damage.startsWith("FIFO ")) {
        const fs::path file = dir / damage.mid(5).toStdString();
        fs::remove(file);
        QCOMPARE(::mkfifo(file.c_str(), 0600), 0);
    } else if (damage == "bad line 3") {
        rig.setSettingsLine(3, "light yellow");
    } else if (damage == "line 3 not a colour") {
        rig.setSettingsLine(3, "16777216");
    } else if (damage == "bad line 12") {
        rig.setSettingsLine(12, "5");
    } else if (damage.startsWith("line 12 ")) {
        rig.setSettingsLine(12, damage.mid(8).toStdString());
    } else if (damage == "user folder blocked") {
        ravelle::shell::testing::WriteBytes(dir / "blocked", "a file where a folder should be");
        const ProgramFolders folders{
            .userFiles = dir / "blocked" / "ravelle", .sharedData = dir, .installed = true};
        rig.programDirectory = QString::fromStdString(folders.userFiles.string());
        rig.prepareUserFiles = [folders] { SeedUserFiles(folders); };
    } else if (damage == "no printer") {
        rig.printers = ravelle::shell::testing::FakePrinters(std::vector<std::string>{});
    }
    const std::string settingsBefore =
        fs::is_regular_file(dir / "quenres.res") ? rig.settingsBytes() : "";
    const std::string probeBefore = fs::is_regular_file(dir / "QuenChk.res")
                                        ? ravelle::shell::testing::ReadBytes(dir / "QuenChk.res")
                                        : "";

    FrmWelcome& menu = rig.menu();
    QVERIFY(!menu.Form_Load());

    QCOMPARE(rig.end.count(), 1);
    QVERIFY(!menu.unloaded()); // ended at once: no exit sequence
    const auto& shown = rig.boxes.shown();
    QCOMPARE(int(shown.size()), boxCount);
    if (boxCount == 2) {
        QCOMPARE(shown[0].text, kOpeningScreenError);
        QCOMPARE(shown[0].style, 0);
        QCOMPARE(shown[0].title, std::string());
    }
    const MessageBoxRequest& last = shown.back();
    if (workingDirectoryMessage) {
        QCOMPARE(last.text, WorkingDirectoryMessage(dir.string()));
        QCOMPARE(last.style, 0);
        QCOMPARE(last.title, std::string());
        // The label block ran and the window is shown behind the message.
        QVERIFY(menu.isVisible());
        QCOMPARE(Label2(menu, 0)->text(), QString("Ravelle"));
    } else {
        QCOMPARE(last.title, lastTitle);
        QCOMPARE(last.style, lastStyle);
        QCOMPARE(Tail(last.text, lastTextEnd.size()), lastTextEnd);
    }
    // Nothing is saved: the settings file is as it was.
    if (!settingsBefore.empty()) {
        QCOMPARE(rig.settingsBytes(), settingsBefore);
    }
    if (damage.startsWith("read-only probe")) {
        QCOMPARE(ravelle::shell::testing::ReadBytes(dir / "QuenChk.res"), probeBefore);
    }
}

void WelcomeStartupTest::badPictureShowsNotice81AndStartGoesOn_data() {
    QTest::addColumn<bool>("fifo");
    QTest::newRow("not a bitmap") << false;
    QTest::newRow("a FIFO, which is not waited on") << true;
}

void WelcomeStartupTest::badPictureShowsNotice81AndStartGoesOn() {
    QFETCH(bool, fifo);
    StartupRig rig;
    const std::filesystem::path picture = rig.directory.path() / "corvathlogo.bmp";
    std::filesystem::remove(picture);
    if (fifo) {
        QCOMPARE(::mkfifo(picture.c_str(), 0600), 0);
    } else {
        ravelle::shell::testing::WriteBytes(picture, "not a bitmap");
    }
    FrmWelcome& menu = rig.menu();
    QVERIFY(menu.Form_Load());
    QCOMPARE(rig.boxes.shown().size(), std::size_t(1));
    QCOMPARE(rig.boxes.shown()[0].title, std::string("Sorry, but ..."));
    QCOMPARE(rig.boxes.shown()[0].style, 16);
    QVERIFY(rig.boxes.shown()[0].text.find("The program cannot continue.") != std::string::npos);
    QVERIFY(rig.boxes.shown()[0].text.find('#') == std::string::npos); // no error detail
    QVERIFY(!rig.end.ended());
    QVERIFY(!menu.findChild<QLabel*>("Image1(1)")->isVisible());
    QVERIFY(menu.isEnabled());
}

void WelcomeStartupTest::commaSplitLines() {
    StartupRig rig;
    SettingsValues lines = rig.settingsLines();
    lines[1] = "5,6";      // line 2 holds two values
    lines[2] = "16777088"; // light blue
    lines[11] = "1";       // Times New Roman, read one place later
    lines[24] = "300";
    rig.WriteSettingsLines(lines);

    FrmWelcome& menu = rig.menu();
    QVERIFY(menu.Form_Load());
    // The main menu reads whole lines: line 3 is still its background, line 25 its top.
    QCOMPARE(menu.backColor(), 16777088);
    QCOMPARE(TopTwips(&menu), 300);
    // The settings record reads fields: every value after line 2 moves up one place.
    QCOMPARE(rig.settings.value(2), std::string("5"));
    QCOMPARE(rig.settings.value(3), std::string("6"));
    QCOMPARE(rig.settings.value(4), std::string("16777088"));
    QCOMPARE(rig.settings.value(13), std::string("1"));
    QCOMPARE(rig.settings.value(30), lines[28]);
    // Line 12 of the record is the old line 11 ("1"): Times New Roman carries the check mark.
    QVERIFY(menu.findChild<QAction*>("MenuFont(1)")->isChecked());

    // Saving the shifted values would move each into the wrong line and lose line 30: the file
    // is kept as it is and the user is told once, with the file named.
    const std::string before = rig.settingsBytes();
    menu.close();
    QVERIFY(menu.unloaded());
    QCOMPARE(rig.settingsBytes(), before);
    QCOMPARE(rig.boxes.shown().size(), std::size_t(1));
    const MessageBoxRequest& notice = rig.boxes.shown()[0];
    QCOMPARE(notice.title, std::string("Sorry, but ..."));
    const std::string detail = "\r\n\r\nSettings file \"" +
                               (rig.directory.path() / "quenres.res").string() +
                               "\": a line holds more than one value (a comma), so the file is "
                               "kept as it is and not saved: Invalid file format  #321";
    QCOMPARE(Tail(notice.text, detail.size()), detail);
}

void WelcomeStartupTest::placementFromTheFileAndExitSavingThePosition_data() {
    QTest::addColumn<std::string>("line25");
    QTest::addColumn<std::string>("line26");
    QTest::addColumn<QPoint>("placed");
    QTest::addColumn<QPoint>("movedTo");
    QTest::addColumn<std::string>("saved25");
    QTest::addColumn<std::string>("saved26");

    QTest::newRow("stored place, moved")
        << std::string("450") << std::string("1230") << QPoint(82, 30) << QPoint(100, 40)
        << std::string("600") << std::string("1500");
    // A window placed above and left of the screen stays there (the exact pixels are the
    // platform's); it is saved at 0, 0.
    // A place off the screen (saved on a larger screen or a second one) is brought onto it.
    QTest::newRow("negative stored, brought onto the screen")
        << std::string("-300") << std::string("-150") << QPoint(0, 0) << QPoint(-10, -20)
        << std::string("0") << std::string("0");
    QTest::newRow("not numeric") << std::string("top") << std::string("12abc") << QPoint(1, 0)
                                 << QPoint(1, 0) << std::string("0") << std::string("15");
    QTest::newRow("moved off the left")
        << std::string("0") << std::string("0") << QPoint(0, 0) << QPoint(-40, 200)
        << std::string("3000") << std::string("0");
}

void WelcomeStartupTest::placementFromTheFileAndExitSavingThePosition() {
    QFETCH(std::string, line25);
    QFETCH(std::string, line26);
    QFETCH(QPoint, placed);
    QFETCH(QPoint, movedTo);
    QFETCH(std::string, saved25);
    QFETCH(std::string, saved26);

    StartupRig rig;
    SettingsValues lines = rig.settingsLines();
    lines[24] = line25;
    lines[25] = line26;
    rig.WriteSettingsLines(lines);
    FrmWelcome& menu = rig.menu();
    QVERIFY(menu.Form_Load());
    QCOMPARE(menu.pos(), placed);

    menu.move(movedTo);
    QSignalSpy unloaded(&menu, &FrmWelcome::Unloaded);
    QVERIFY(Button(menu, 2)->isEnabled());
    Button(menu, 2)->click(); // Exit
    QCOMPARE(unloaded.count(), 1);
    QVERIFY(menu.unloaded());
    QVERIFY(!menu.isVisible());
    QVERIFY(!rig.end.ended());
    QVERIFY(rig.boxes.shown().empty());

    SettingsValues expected = lines;
    expected[24] = saved25;
    expected[25] = saved26;
    QCOMPARE(rig.settingsLines(), expected);
}

void WelcomeStartupTest::placeBeyondTheScreenIsBroughtBackAndSavedThere_data() {
    QTest::addColumn<std::string>("line25");
    QTest::addColumn<std::string>("line26");
    QTest::newRow("left 30000") << std::string("0") << std::string("30000");
    QTest::newRow("top 20000") << std::string("20000") << std::string("0");
    QTest::newRow("both far") << std::string("99999") << std::string("99999");
}

void WelcomeStartupTest::placeBeyondTheScreenIsBroughtBackAndSavedThere() {
    QFETCH(std::string, line25);
    QFETCH(std::string, line26);
    StartupRig rig;
    rig.setSettingsLine(25, line25);
    rig.setSettingsLine(26, line26);
    FrmWelcome& menu = rig.menu();
    QVERIFY(menu.Form_Load());
    const QRect available = menu.screen()->availableGeometry();
    QVERIFY2(available.contains(menu.frameGeometry()),
             qPrintable(QString("frame %1,%2 %3x%4 outside the screen %5x%6")
                            .arg(menu.frameGeometry().x())
                            .arg(menu.frameGeometry().y())
                            .arg(menu.frameGeometry().width())
                            .arg(menu.frameGeometry().height())
                            .arg(available.width())
                            .arg(available.height())));
    // Only the far side moves: the other stays where it was stored.
    if (line25 == "0") {
        QCOMPARE(menu.y(), 0);
    }
    if (line26 == "0") {
        QCOMPARE(menu.x(), 0);
    }

    menu.close();
    const SettingsValues saved = rig.settingsLines();
    QCOMPARE(saved[24], std::to_string(TopTwips(&menu)));
    QCOMPARE(saved[25], std::to_string(LeftTwips(&menu)));
    QVERIFY(std::stoi(saved[24]) < std::stoi(line25) || line25 == "0");
    QVERIFY(std::stoi(saved[25]) < std::stoi(line26) || line26 == "0");
}

void WelcomeStartupTest::secondCopy_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("Yes closes this copy") << result::kYes;
    QTest::newRow("No runs both") << result::kNo;
}

void WelcomeStartupTest::secondCopy() {
    QFETCH(int, answer);
    StartupRig rig;
    rig.setSettingsLine(25, "150");
    rig.anotherCopy = [] { return true; };
    rig.boxes.answerNext(answer);
    FrmWelcome& menu = rig.menu();
    menu.move(20, 30); // where the user might have dragged it during start-up is kept below
    const bool ready = menu.Form_Load();

    QCOMPARE(rig.boxes.shown().size(), std::size_t(1));
    const MessageBoxRequest& question = rig.boxes.shown()[0];
    QCOMPARE(question.title, std::string("Program may already be running"));
    QCOMPARE(question.style, 20);
    QCOMPARE(question.text, kSecondCopyQuestion);
    QVERIFY(!rig.end.ended());
    if (answer == result::kYes) {
        QVERIFY(!ready);
        QVERIFY(menu.unloaded());
        QVERIFY(!menu.isVisible());
        // The exit sequence ran: the position and the settings were saved.
        const SettingsValues saved = rig.settingsLines();
        QCOMPARE(saved[24], std::string("150"));
        QCOMPARE(saved[25], std::string("0"));
    } else {
        QVERIFY(ready);
        QVERIFY(!menu.unloaded());
        QVERIFY(menu.isEnabled());
        QVERIFY(!menu.MenuStarting());
    }
}

void WelcomeStartupTest::buttonsDoNothingWhileStarting() {
    StartupRig rig;
    FrmWelcome& menu = rig.menu();
    bool startingSeen = false;
    rig.anotherCopy = [&] {
        // Runs during start-up, as a queued click would.
        startingSeen = menu.MenuStarting();
        menu.btnStartorQuit_Click(3);
        menu.btnStartorQuit_Click(2);
        return false;
    };
    QVERIFY(menu.Form_Load());
    QVERIFY(startingSeen);
    QVERIFY(LoadedMessages() == nullptr);
    QVERIFY(!menu.unloaded());

    // Once started, the same button shows message 104 modally.
    int shownNumber = -1;
    ravelle::shell::testing::WhenShown([] { return LoadedMessages(); },
                                       [&](QWidget* window) {
                                           shownNumber = LoadedMessages()->loadedNumber();
                                           QTest::keyClick(window, Qt::Key_Escape);
                                       });
    menu.btnStartorQuit_Click(3);
    QCOMPARE(shownNumber, 104);
    QCOMPARE(int(MessageNumber), 0);
}

void WelcomeStartupTest::closingBeforeTheSettingsAreLoadedIsIgnored() {
    StartupRig rig;
    const std::string before = rig.settingsBytes();
    FrmWelcome& menu = rig.menu();
    bool closedWhileStarting = true;
    // The picture's notice comes while the menu is starting, before the settings are read.
    std::filesystem::remove(rig.directory.path() / "corvathlogo.bmp");
    rig.boxes.respondWith([&](const MessageBoxRequest&) {
        closedWhileStarting = menu.close();
        return result::kOk;
    });
    QVERIFY(menu.Form_Load());
    QVERIFY(!closedWhileStarting);
    QVERIFY(!menu.unloaded());
    QCOMPARE(rig.settingsBytes(), before);
    QCOMPARE(rig.boxes.shown().size(), std::size_t(1)); // notice 81 only
}

void WelcomeStartupTest::calculatorScreensOpenOnceAndCloseWithTheMenu() {
    StartupRig rig;
    FrmWelcome& menu = rig.menu();
    int loads = 0;
    QPointer<QWidget> screen;
    menu.setTilScreen([&](FrmWelcome& owner) -> QWidget* {
        ++loads;
        auto* window = new QWidget;
        window->setObjectName("FrmTILDataEntryNEW");
        SetGeometryTwips(window, LeftTwips(&owner), TopTwips(&owner), 9600, 7200);
        screen = window;
        return window;
    });
    QVERIFY(menu.Form_Load());
    QVERIFY(Button(menu, 0)->isEnabled());
    QVERIFY(!Button(menu, 1)->isEnabled());

    Button(menu, 0)->click();
    QCOMPARE(loads, 1);
    QVERIFY(screen && screen->isVisible());
    QCOMPARE(screen->pos(), menu.pos());
    menu.findChild<QAction*>("MenuProceed")->trigger(); // File, Proceed presses the same button
    QCOMPARE(loads, 1);
    QCOMPARE(menu.tilScreen().loaded(), screen.data());

    // The screen's own File, Exit: the next show loads it afresh.
    screen->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(screen.isNull());
    Button(menu, 0)->click();
    QCOMPARE(loads, 2);

    // The Irregular Payments button opens its screen once one is registered (message 104
    // otherwise, buttonsDoNothingWhileStarting).
    QPointer<QWidget> irregular;
    menu.setIrregularScreen([&](FrmWelcome&) -> QWidget* {
        irregular = new QWidget;
        irregular->setObjectName("FrmIrregular");
        return irregular;
    });
    Button(menu, 3)->click();
    QVERIFY(irregular && irregular->isVisible());
    QCOMPARE(menu.irregularScreen().loaded(), irregular.data());
    QVERIFY(LoadedMessages() == nullptr);

    menu.close();
    QVERIFY(screen.isNull());
    QVERIFY(irregular.isNull());
    QVERIFY(rig.boxes.shown().empty());
}

void WelcomeStartupTest::singleInstanceLock() {
    QTemporaryDir directory;
    const QString lock = directory.filePath("ravelle.lock");
    auto first = std::make_unique<SingleInstance>(lock);
    SingleInstance second(lock);
    QVERIFY(!first->anotherCopyRunning());
    QVERIFY(!first->anotherCopyRunning()); // asking again while holding the lock
    QVERIFY(second.anotherCopyRunning());
    first.reset(); // the first copy ends
    QVERIFY(!second.anotherCopyRunning());

    // A lock that cannot be made at all tells of no other copy.
    SingleInstance nowhere(directory.filePath("missing/ravelle.lock"));
    QVERIFY(!nowhere.anotherCopyRunning());
}

void WelcomeStartupTest::staleSaveFilesAreRemovedAtStartup() {
    StartupRig rig;
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    QVERIFY(child > 0);
    QCOMPARE(::waitpid(child, nullptr, 0), child);
    const std::filesystem::path left =
        rig.directory.path() / ("quenres.res.new-" + std::to_string(child));
    ravelle::shell::testing::WriteBytes(left, "half a save");
    QVERIFY(rig.menu().Form_Load());
    QVERIFY(!std::filesystem::exists(left));
}

void WelcomeStartupTest::installedCopyStartsFromTheDefaultsInTheUsersFolder() {
    // An installed tree: no data files beside the binary, the defaults in share/ravelle.
    StartupRig rig;
    namespace fs = std::filesystem;
    const fs::path bin = rig.directory.path() / "usr" / "bin";
    const fs::path shared = rig.directory.path() / "usr" / "share" / "ravelle";
    fs::create_directories(bin);
    fs::create_directories(shared);
    for (const char* name : kDataFileNames) {
        fs::rename(rig.directory.path() / name, shared / name);
    }
    const fs::path home = rig.directory.path() / "home";
    const ProgramFolders folders = FoldersFor(bin, [&](const std::string& name) {
        return name == "HOME" ? std::optional<std::string>(home.string()) : std::nullopt;
    });
    QVERIFY(folders.installed);
    rig.programDirectory = QString::fromStdString(folders.userFiles.string());
    rig.dataDirectory = QString::fromStdString(folders.sharedData.string());
    rig.prepareUserFiles = [folders] { SeedUserFiles(folders); };

    FrmWelcome& menu = rig.menu();
    QVERIFY(menu.Form_Load());
    QVERIFY(rig.boxes.shown().empty()); // the picture was found in share/ravelle
    QVERIFY(!menu.findChild<QLabel*>("Image1(1)")->pixmap().isNull());
    const fs::path user = home / ".config" / "ravelle";
    QCOMPARE(fs::current_path(), user);
    QCOMPARE(ravelle::shell::testing::ReadBytes(user / "QuenChk.res"),
             std::string("Ravelle - 99\r\n"));

    menu.move(30, 20);
    menu.close();
    QCOMPARE(SettingsFile(user / "quenres.res").readLines()[25], std::string("450"));
    // The installed defaults are read, never written.
    QCOMPARE(SettingsFile(shared / "quenres.res").readLines()[25], std::string("0"));
    QCOMPARE(ravelle::shell::testing::ReadBytes(shared / "QuenChk.res"),
             ravelle::shell::testing::ReadBytes(rig.directory.previous() / "QuenChk.res"));
    QVERIFY(fs::is_empty(bin));
}

void WelcomeStartupTest::terminationSignalRunsTheExitSequence_data() {
    QTest::addColumn<bool>("duringStartup");
    QTest::newRow("while the menu is ready") << false;
    QTest::newRow("during start-up: waits until the menu is ready") << true;
}

void WelcomeStartupTest::terminationSignalRunsTheExitSequence() {
    QFETCH(bool, duringStartup);
    TerminationSignals termination;
    StartupRig rig;
    FrmWelcome& menu = rig.menu();
    termination.answerFor(menu);
    // raise() directs the signal at this thread, which TerminationSignals has blocked it in.
    if (duringStartup) {
        QCOMPARE(::raise(SIGTERM), 0);
        QCoreApplication::processEvents();
        QVERIFY(!menu.unloaded());
    }
    QVERIFY(menu.Form_Load());
    menu.move(20, 40);
    termination.startupFinished();
    if (!duringStartup) {
        QVERIFY(!menu.unloaded());
        QCOMPARE(::raise(SIGTERM), 0);
        QTRY_VERIFY(menu.unloaded());
    }
    QVERIFY(menu.unloaded());
    QVERIFY(!rig.end.ended());
    const SettingsValues saved = rig.settingsLines();
    QCOMPARE(saved[24], std::string("600"));
    QCOMPARE(saved[25], std::string("300"));
}

QTEST_MAIN(WelcomeStartupTest)
#include "welcome_startup_test.moc"
