// What the monkey checks between its actions: every entry field that does not hold its window's
// focus holds text its own rules accept on leaving, or nothing; and what a print dialog shows is
// what the print run will use. A field that holds the focus may hold anything being typed, and a
// field whose entry was refused keeps the focus, so only the others are judged.
#pragma once

#include "common/calendar_date.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace ravelle::reports {
struct PrintRunState;
}
namespace ravelle::til {
class FrmTILDataEntryNEW;
}
namespace ravelle::rule78 {
class FrmRule78Data;
}
namespace ravelle::print {
class Form1;
class FrmComment;
} // namespace ravelle::print

namespace ravelle::testing {

// The four dollar fields read as dollar amounts, the two counts lie within 0 to 999, and a
// disabled irregular payment field is empty.
bool TilFieldsHold(const til::FrmTILDataEntryNEW& screen, QString& why);

// The amount boxes read as dollar amounts, the date boxes as dates (with `today`'s year for a
// date without one).
bool Rule78FieldsHold(const rule78::FrmRule78Data& screen, const CalendarDate& today, QString& why);

// The copies box shows 1 to 9 copies, and they are the copies the print run will make.
bool PrintDocumentHolds(const print::Form1& dialog, const reports::PrintRunState& state,
                        QString& why);

// Each case line holds at most 75 characters and is the line the reports will print.
bool CaseDescriptionHolds(const print::FrmComment& dialog, const reports::PrintRunState& state,
                          QString& why);

// Every visible window of the program of the kinds above, checked by its rule.
bool OpenWindowsHold(const reports::PrintRunState& state, QString& why);

// Faults of the TIL screen being repaired: text pasted into its loan fields can still get past
// their rules, and two fields left holding refused text then take the focus from each other
// without end, a message box each time; a frequency chosen while an irregular payment field is
// being left can disable the field with its formatted text (blanks, ".00") still in it; and a
// field whose text was refused can now and then lose the focus with that text in it ("0+" in
// TextAmountFinanced after a click elsewhere). Until they are repaired the monkey types into the
// loan fields but pastes only into other boxes (PastesInto), and the TIL fields' faults are
// listed without failing the run (FaultsUnderRepair: texts such failures contain).
// RAVELLE_MONKEY_STRICT=1 pastes everywhere and fails on every fault.
bool PastesInto(const QWidget* box);
QStringList FaultsUnderRepair();

} // namespace ravelle::testing
