// The lines of a transaction as a user enters them: one advance or payment, or a series of equal
// ones at a frequency, and their expansion into dated flows.
//
// Series dates: weekly steps add 7, 14 or 28 days; month steps (monthly, every two months,
// quarterly, every six months, annually) keep the first date's day of the month, a series whose
// first date is a month's last day stays on month ends, and a day a month lacks becomes that
// month's last day. A semimonthly series alternates two such monthly series: the first date's, and
// one on `secondDay` (default: the day 15 days after the first date; a series of that second day
// that starts on a month's last day stays on month ends).
#pragma once

#include "calc/appj/civil_date.h"
#include "calc/appj/refusal.h"
#include "calc/appj/unit_period.h"
#include "common/calendar_date.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace ravelle::appj {

enum class FlowKind { Advance, Payment };

// The most advances and payments one transaction may hold.
inline constexpr int kMaxFlows = 10000;

// The largest amount of one advance or payment, in dollars.
inline constexpr double kMaxAmount = 999999999.99;

struct FlowLine {
    FlowKind kind = FlowKind::Payment;
    CalendarDate date;   // the first (or only) date
    double amount = 0.0; // dollars, each flow of the line
    int count = 1;       // flows in the line, 1 to kMaxFlows
    // The step of a series (a frequency word's unit-period); required when count > 1.
    std::optional<UnitPeriod> frequency;
    // Semimonthly only: the day of the month (1 to 31) of every second flow.
    std::optional<int> secondDay;
};

// One advance or payment on its date.
struct ScheduledFlow {
    FlowKind kind = FlowKind::Payment;
    CivilDate date; // date.ToCalendarDate() for the calendar date
    double amount = 0.0;
    std::size_t line = 0; // index of the FlowLine it comes from
    // The day of the month the flow is scheduled for (kMonthEnd: the last day of each month), from
    // which months are measured (12 CFR 1026, Appendix J (b)(3)(iv)): a series on the 30th has
    // 30 here on its February 28 as well.
    int monthDay = 1;
};

// The flows of `line` (index `lineIndex` in its transaction), in date order. Refused: a count
// outside 1 to kMaxFlows, a series without a frequency, a second day on anything but a
// semimonthly series or outside 1 to 31 or equal to the first date's day, a date that is none,
// and a series that runs past the year 9999.
Outcome<std::vector<ScheduledFlow>> ExpandLine(const FlowLine& line, std::size_t lineIndex);

// ExpandLine appending to `flows` (left as it was when refused): one buffer for all the lines of
// a transaction.
std::optional<Refusal> AppendLine(const FlowLine& line, std::size_t lineIndex,
                                  std::vector<ScheduledFlow>& flows);

// "advance" or "payment".
const char* FlowKindWord(FlowKind kind);

} // namespace ravelle::appj
