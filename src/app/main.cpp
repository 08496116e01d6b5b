// The desktop program: the real toolkit responders, printers and single-instance check, the
// calculator screens registered with the main menu, and the main menu's start-up.
#include "print/print_run.h"
#include "reports/print_run_state.h"
#include "reports/qt_printer_service.h"
#include "reports/qt_printer_surface.h"
#include "screens/irregular/frm_irregular.h"
#include "screens/irregular/irregular_print_buttons.h"
#include "screens/rule78/frm_rule78_data.h"
#include "screens/rule78/rule78_print_button.h"
#include "screens/til/frm_til_data_entry.h"
#include "screens/til/til_print_buttons.h"
#include "shell/program_facts.h"
#include "shell/settings.h"
#include "shell/single_instance.h"
#include "shell/toolkit.h"
#include "shell/welcome_window.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(ravelle::shell::kProgramTitle);
    QApplication::setApplicationVersion(QString::fromStdString(ravelle::shell::VersionText()));
    const QString programDirectory = QApplication::applicationDirPath();
    QApplication::setWindowIcon(QIcon(QDir(programDirectory).filePath("corvathlogo.bmp")));
    // The program ends when the main menu's exit sequence has unloaded it.
    QApplication::setQuitOnLastWindowClosed(false);

    ravelle::shell::DesktopToolkit toolkit;
    ravelle::reports::QtPrinterService printers;
    ravelle::shell::Settings settings;
    ravelle::shell::SingleInstance instance;

    ravelle::shell::FrmWelcome menu({
        .printers = printers,
        .settings = settings,
        .programDirectory = programDirectory,
        .anotherCopyRunning = [&instance] { return instance.anotherCopyRunning(); },
    });
    QObject::connect(&menu, &ravelle::shell::FrmWelcome::Unloaded, &application,
                     &QApplication::quit, Qt::QueuedConnection);

    // Printing: one surface on the current printer, the print-run state both calculators and
    // both print dialogs share, and the print run every print button performs.
    ravelle::reports::QtPrinterSurface printerSurface(printers);
    ravelle::reports::PrintRunState printRun;
    ravelle::print::PrintRunner printing({
        .printers = printers,
        .surface = printerSurface,
        .state = printRun,
        .settings = settings,
        .mainMenu = &menu,
    });

    // The calculator screens register here.
    menu.setTilScreen([&printRun, &printing](auto& m) {
        auto* screen = new ravelle::til::FrmTILDataEntryNEW({m.settings(), &m, &printRun});
        ravelle::print::ConnectTilPrintButtons(*screen, printing);
        return screen;
    });
    menu.setRule78Screen([&printing](auto& m) {
        return new ravelle::rule78::FrmRule78Data(
            {m.settings(), &m, ravelle::print::Rule78PrintRun(printing)});
    });

    menu.setIrregularScreen([&printing](auto& m) {
        return new ravelle::irregular::FrmIrregular({
            .settings = m.settings(),
            .mainMenu = &m,
            .printCalculations = ravelle::print::IrregularCalculationsRun(printing),
            .printSchedule = ravelle::print::IrregularScheduleRun(printing),
            .today = ravelle::TodayFromClock,
        });
    });

    if (!menu.Form_Load()) {
        return 0;
    }
    // The printer current when the settings were read is the one the print runs return to.
    printRun.StartupPrinterName = settings.StartupPrinterName();
    return QApplication::exec();
}
