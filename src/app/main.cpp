// The desktop program: the real toolkit responders, printers and single-instance check, the
// calculator screens registered with the main menu, and the main menu's start-up.
#include "calc/rule78/frm_rule78_data.h"
#include "calc/til/frm_til_data_entry.h"
#include "reports/qt_printer_service.h"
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

    // The calculator screens register here: menu.setTilScreen(...), menu.setRule78Screen(...).
    menu.setTilScreen([](auto& m) {
        return new ravelle::til::FrmTILDataEntryNEW({m.settings(), &m});
    });
    menu.setRule78Screen([](auto& m) {
        return new ravelle::rule78::FrmRule78Data({m.settings(), &m});
    });

    if (!menu.Form_Load()) {
        return 0;
    }
    return QApplication::exec();
}
