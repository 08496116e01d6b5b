// The calculator screens the main menu opens, registered with it: each screen loaded with the
// program's settings, print runs and recent cases, and able to hand a case file of the other
// kind to the other screen, which the main menu opens as its own button would.
#pragma once

#include "shell/recent_cases.h"

namespace ravelle::print {
class PrintRunner;
}
namespace ravelle::reports {
struct PrintRunState;
}
namespace ravelle::shell {
class FrmWelcome;
}

namespace ravelle::app {

struct ScreenServices {
    reports::PrintRunState& printRun;
    print::PrintRunner& printing;
    shell::RecentCases recentCases = {};
};

// Registers the TIL, Rule of 78s and Irregular Payments screens with `menu`. `services` must
// outlive the screens.
void RegisterCalculatorScreens(shell::FrmWelcome& menu, const ScreenServices& services);

} // namespace ravelle::app
