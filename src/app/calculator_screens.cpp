// The calculator screens registered with the main menu.
#include "app/calculator_screens.h"

#include "print/print_run.h"
#include "reports/print_run_state.h"
#include "screens/irregular/frm_irregular.h"
#include "screens/irregular/irregular_print_buttons.h"
#include "screens/rule78/frm_rule78_data.h"
#include "screens/rule78/rule78_print_button.h"
#include "screens/til/frm_til_data_entry.h"
#include "screens/til/til_print_buttons.h"
#include "shell/welcome_window.h"

namespace ravelle::app {
namespace {

// Opens `file` on the screen of `kind`, loading it from the main menu when it is not loaded.
bool openOnItsScreen(shell::FrmWelcome& menu, cases::CaseKind kind,
                     const std::filesystem::path& file) {
    switch (kind) {
    case cases::CaseKind::Til:
        menu.tilScreen().show(menu);
        if (auto* screen = qobject_cast<til::FrmTILDataEntryNEW*>(menu.tilScreen().loaded())) {
            screen->OpenCaseFile(file);
            return true;
        }
        return false;
    case cases::CaseKind::Rule78:
        menu.rule78Screen().show(menu);
        if (auto* screen = qobject_cast<rule78::FrmRule78Data*>(menu.rule78Screen().loaded())) {
            screen->OpenCaseFile(file);
            return true;
        }
        return false;
    case cases::CaseKind::Irregular:
        break;
    }
    return false;
}

} // namespace

void RegisterCalculatorScreens(shell::FrmWelcome& menu, const ScreenServices& services) {
    const auto openElsewhere = [&menu](cases::CaseKind kind, const std::filesystem::path& file) {
        return openOnItsScreen(menu, kind, file);
    };
    menu.setTilScreen([&services, openElsewhere](shell::FrmWelcome& m) {
        auto* screen = new til::FrmTILDataEntryNEW({
            .settings = m.settings(),
            .mainMenu = &m,
            .printRun = &services.printRun,
            .recentCases = services.recentCases,
            .openElsewhere = openElsewhere,
        });
        print::ConnectTilPrintButtons(*screen, services.printing);
        return screen;
    });
    menu.setRule78Screen([&services, openElsewhere](shell::FrmWelcome& m) {
        return new rule78::FrmRule78Data({
            .settings = m.settings(),
            .mainMenu = &m,
            .printCalculations = print::Rule78PrintRun(services.printing),
            .printRun = &services.printRun,
            .recentCases = services.recentCases,
            .openElsewhere = openElsewhere,
        });
    });
    menu.setIrregularScreen([&services](shell::FrmWelcome& m) {
        return new irregular::FrmIrregular({
            .settings = m.settings(),
            .mainMenu = &m,
            .printCalculations = print::IrregularCalculationsRun(services.printing),
            .printSchedule = print::IrregularScheduleRun(services.printing),
            .today = TodayFromClock,
        });
    });
}

} // namespace ravelle::app
