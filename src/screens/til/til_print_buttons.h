// The TIL screen's print runs: "&Print Calculations" (btnPrintInformation) prints the TIL
// calculations report, "Print &Schedule of Payments" (btnPrintSchedule) the schedule; the File,
// Print items press these buttons.
#pragma once

#include "print/print_run.h"

namespace ravelle::til {
class FrmTILDataEntryNEW;
}

namespace ravelle::print {

// The run of btnPrintInformation: Calculate, then end when it was refused or stopped
// (ReturnCode 2: StopCalc1 set, focus to the amount financed) or an entry was missing
// (LessThanZeroProblem cleared, I-beam pointer); "TIL Info" and PrintTILInfo.
PrintJob TilCalculationsJob(til::FrmTILDataEntryNEW& screen);

// The run of btnPrintSchedule: Calculate, then end only when an entry was missing
// (LessThanZeroProblem cleared); numlines from the period length; "TIL Schedule" and
// PrintScheduleNew.
PrintJob TilScheduleJob(til::FrmTILDataEntryNEW& screen);

// Answers the screen's two print signals with these runs on `printing`. A print asked for while
// the screen's calculation is running is ignored, as a second Calculate is.
void ConnectTilPrintButtons(til::FrmTILDataEntryNEW& screen, PrintRunner& printing);

} // namespace ravelle::print
