// The seeded monkey on the shell's windows: the main menu with the whole program behind it (both
// calculator screens, their print runs with the print dialogs shown modally, the message window,
// the About box, the colour and font menus), the message window alone and the About box alone.
// The main menu runs over a copy of the shipped files in a fresh working directory, with fake
// printers and a recording surface; when the monkey ends the program (Exit), the next action
// starts it again.
#include "fake_printers.h"
#include "field_checks.h"
#include "monkey.h"
#include "print/print_run.h"
#include "print_test_support.h"
#include "reports/print_run_state.h"
#include "reports/recording_surface.h"
#include "screens/rule78/frm_rule78_data.h"
#include "screens/rule78/rule78_print_button.h"
#include "screens/til/frm_til_data_entry.h"
#include "screens/til/til_print_buttons.h"
#include "shell/about_box.h"
#include "shell/message_window.h"
#include "shell/settings.h"
#include "shell/testing/scripted_message_boxes.h"
#include "shell/welcome_window.h"
#include "temporary_directory.h"

#include <QLabel>
#include <QtTest>

#include <filesystem>
#include <memory>
#include <optional>

using ravelle::testing::Monkey;
using ravelle::testing::MonkeyRunFromEnvironment;
namespace print = ravelle::print;
namespace reports = ravelle::reports;
namespace shell = ravelle::shell;

namespace {

constexpr int kEvents = 3000;

// The program as main() puts it together, over a copy of the shipped files.
class Program {
public:
    explicit Program(Monkey& monkey) {
        for (const char* name : {"quenres.res", "QuenChk.res", "Quenems.res", "corvathlogo.bmp"}) {
            std::filesystem::copy_file(directory.previous() / name, directory.path() / name);
        }
        // The colour dialog answers with a colour now and then, else it is cancelled.
        for (int i = 0; i < 50; ++i) {
            colours.chooseNext(monkey.random()() % 3 == 0
                                   ? std::optional<std::int32_t>(monkey.random()() & 0xFFFFFF)
                                   : std::nullopt);
        }
    }

    // Starts the main menu (a new one, with a new print runner beside it); false when start-up
    // failed.
    bool start() {
        menu.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        menu = std::make_unique<shell::FrmWelcome>(shell::WelcomeServices{
            .printers = printers,
            .settings = settings,
            .programDirectory = QString::fromStdString(directory.path().string()),
            .dataDirectory = {},
            .prepareUserFiles = {},
            .anotherCopyRunning = [] { return false; },
        });
        printing = std::make_unique<print::PrintRunner>(print::PrintServices{
            .printers = printers,
            .surface = surface,
            .state = printRun,
            .settings = settings,
            .mainMenu = menu.get(),
            .dialogs = nullptr, // the dialogs' own modal loops, played on by the monkey
            .pdfFiles = &pdfFiles,
            .today = [] { return ravelle::CalendarDate::FromYmd(2002, 3, 10); },
        });
        menu->setTilScreen([this](shell::FrmWelcome& m) {
            auto* screen = new ravelle::til::FrmTILDataEntryNEW({m.settings(), &m, &printRun});
            print::ConnectTilPrintButtons(*screen, *printing);
            return screen;
        });
        menu->setRule78Screen([this](shell::FrmWelcome& m) {
            return new ravelle::rule78::FrmRule78Data(
                {m.settings(), &m, print::Rule78PrintRun(*printing)});
        });
        if (!menu->Form_Load()) {
            return false;
        }
        printRun.StartupPrinterName = settings.StartupPrinterName();
        return true;
    }

    // Starts the program again when the monkey has ended it.
    void keepRunning() {
        if (menu == nullptr || menu->unloaded()) {
            ++restarts;
            failedToStart = failedToStart || !start();
        }
    }

    shell::testing::WorkingDirectory directory;
    shell::testing::ScriptedColourDialog colours;
    shell::testing::RecordedProgramEnd programEnd;
    shell::testing::FakePrinters printers;
    shell::Settings settings;
    reports::RecordingSurface surface{"Recording Printer"};
    reports::PrintRunState printRun;
    print::testing::ScriptedPdfFiles pdfFiles;
    std::unique_ptr<shell::FrmWelcome> menu;
    std::unique_ptr<print::PrintRunner> printing;
    int restarts = 0;
    bool failedToStart = false;
};

} // namespace

class ShellMonkeyTest : public QObject {
    Q_OBJECT

private slots:
    // The program ends only through its main menu's exit sequence, as main() sets it up.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void mainMenu();
    void messageWindow();
    void aboutBox();
};

void ShellMonkeyTest::mainMenu() {
    Monkey monkey(MonkeyRunFromEnvironment(kEvents));
    Program program(monkey);
    QVERIFY(program.start());
    monkey.setPasteTargets(ravelle::testing::PastesInto);
    monkey.play(
        [&](QString& why) {
            if (program.programEnd.ended() || program.failedToStart) {
                why = "the program ended itself, or did not start again";
                return false;
            }
            return ravelle::testing::OpenWindowsHold(program.printRun, why);
        },
        [&] { program.keepRunning(); });
    monkey.reportFailures();
    QVERIFY2(monkey.failuresExcept(ravelle::testing::FaultsUnderRepair()).isEmpty(),
             "the monkey found faults (listed above)");
    qInfo("%s", qPrintable(monkey.summary()));
    QVERIFY2(monkey.idle() < monkey.played() / 20, "the monkey found no window to play on");
    QCOMPARE(monkey.played(), MonkeyRunFromEnvironment(kEvents).events);
    // Alive: the program starts again from the settings file the runs left behind (the cases'
    // changes discarded as the program ends).
    monkey.boxes.respondWith(
        [](const ravelle::shell::MessageBoxRequest&) { return ravelle::shell::result::kDiscard; });
    program.menu.reset();
    QVERIFY(program.start());
    program.menu->btnStartorQuit_Click(0);
    QVERIFY(program.menu->tilScreen().loaded() != nullptr);
    program.menu->close();
    QVERIFY(program.menu->unloaded());
}

void ShellMonkeyTest::messageWindow() {
    Monkey monkey(MonkeyRunFromEnvironment(kEvents / 2));
    QWidget caller;
    caller.setObjectName("FrmTILDataEntryNEW");
    caller.setGeometry(150, 100, 640, 480);
    caller.show();
    constexpr std::uint8_t kNumbers[] = {101, 103, 104, 121};
    int shown = 0;
    monkey.play(
        [&](QString& why) {
            shell::frmMessages* window = shell::LoadedMessages();
            const int number = window != nullptr ? window->loadedNumber() : 0;
            if (shell::MessageNumber != number) {
                why = QStringLiteral("MessageNumber is %1 while the window shows message %2")
                          .arg(shell::MessageNumber)
                          .arg(number);
                return false;
            }
            return true;
        },
        [&] {
            if (shell::LoadedMessages() == nullptr) {
                shell::ShowMessage(kNumbers[shown++ % std::size(kNumbers)],
                                   shell::MessageShow::Modeless, &caller);
            }
        });
    monkey.reportFailures();
    QVERIFY2(monkey.failures().isEmpty(), "the monkey found faults (listed above)");
    qInfo("%s", qPrintable(monkey.summary()));
    QVERIFY2(monkey.idle() < monkey.played() / 20, "the monkey found no window to play on");
    // Alive: the window opens again and closes with Esc.
    shell::UnloadMessages();
    shell::ShowMessage(104, shell::MessageShow::Modeless, &caller);
    QVERIFY(shell::LoadedMessages() != nullptr);
    QTest::keyClick(shell::LoadedMessages(), Qt::Key_Escape);
    QVERIFY(shell::LoadedMessages() == nullptr);
    QCOMPARE(int(shell::MessageNumber), 0);
}

void ShellMonkeyTest::aboutBox() {
    Monkey monkey(MonkeyRunFromEnvironment(kEvents / 2));
    QWidget opener;
    opener.setGeometry(150, 100, 640, 480);
    opener.show();
    monkey.play(
        [&](QString& why) {
            shell::frmAbout* about = shell::LoadedAboutBox();
            if (about != nullptr && about->findChild<QLabel*>("lblTitle")->text() != "Ravelle") {
                why = "the About box lost its title";
                return false;
            }
            return true;
        },
        [&] {
            if (shell::LoadedAboutBox() == nullptr) {
                shell::ShowAboutBox(&opener);
            }
        });
    monkey.reportFailures();
    QVERIFY2(monkey.failures().isEmpty(), "the monkey found faults (listed above)");
    qInfo("%s", qPrintable(monkey.summary()));
    QVERIFY2(monkey.idle() < monkey.played() / 20, "the monkey found no window to play on");
    // Alive: the box opens again and OK closes it.
    shell::UnloadAboutBox();
    shell::ShowAboutBox(&opener);
    QVERIFY(QTest::qWaitFor([] { return shell::LoadedAboutBox() != nullptr; }));
    QTest::keyClick(shell::LoadedAboutBox(), Qt::Key_Return);
    QVERIFY(QTest::qWaitFor([] { return shell::LoadedAboutBox() == nullptr; }));
}

QTEST_MAIN(ShellMonkeyTest)
#include "shell_monkey_test.moc"
