// The Rule of 78s screen's print run: "&Print Calculations" (btnPrintInformation) prints the Rule
// of 78s report; the File menu's "&Print these calculations" presses the button.
#pragma once

#include "print/print_run.h"

#include <functional>

namespace ravelle::rule78 {
class FrmRule78Data;
}

namespace ravelle::print {

// The run of btnPrintInformation: Calculate, ending when it was refused (CalculationRejected
// cleared, I-beam pointer); caller 2, the notice "Rule of 78's Calculations" and PrintR78Info on
// the results Calculate stored. The run does not record the current printer before the Print
// Document dialog (it compares with the name recorded earlier) and leaves the pointer as it is.
PrintJob Rule78CalculationsJob(rule78::FrmRule78Data& screen);

// The screen's print run on `printing`, for Rule78ScreenContext::printCalculations.
std::function<void(rule78::FrmRule78Data&)> Rule78PrintRun(PrintRunner& printing);

} // namespace ravelle::print
