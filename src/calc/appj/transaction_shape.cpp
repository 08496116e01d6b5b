// Regular and irregular transactions, 12 CFR 1026.22(a)(3).
#include "calc/appj/transaction_shape.h"

#include "calc/appj/unit_period_choice.h"

#include <cmath>
#include <vector>

namespace ravelle::appj {
namespace {

std::int64_t cents(double amount) {
    return std::llround(amount * 100.0);
}

// Every amount but the first and the last is the same.
bool regularAmounts(const std::vector<double>& amounts) {
    for (std::size_t index = 2; index + 1 < amounts.size(); ++index) {
        if (cents(amounts[index]) != cents(amounts[1])) {
            return false;
        }
    }
    return true;
}

std::int64_t daysFrom(const CalendarDate& earlier, const CalendarDate& later) {
    return (later.sysDays() - earlier.sysDays()).count();
}

// Every date keeps `step` from the first: n steps of whole months (on the first date's day of the
// month, or a later day that the first date stands for, as February 28 stands for the 30th), or n
// steps of days.
bool keepsStep(const std::vector<CalendarDate>& dates, const UnitPeriod& step) {
    const CalendarDate& first = dates.front();
    auto monthsApart = [&](int monthDay, int monthsPerStep) {
        for (std::size_t n = 1; n < dates.size(); ++n) {
            if (AddMonths(first, static_cast<int>(n) * monthsPerStep, monthDay) != dates[n]) {
                return false;
            }
        }
        return true;
    };
    switch (step.kind) {
    case UnitKind::Months:
    case UnitKind::Year: {
        const int monthsPerStep = step.kind == UnitKind::Year ? 12 : step.count;
        if (monthsApart(first.day(), monthsPerStep)) {
            return true;
        }
        for (int monthDay = first.day() + 1; IsLastDayOfMonth(first) && monthDay <= kMonthEnd;
             ++monthDay) {
            if (monthsApart(monthDay, monthsPerStep)) {
                return true;
            }
        }
        return false;
    }
    case UnitKind::Days:
    case UnitKind::Weeks: {
        const std::int64_t days = step.kind == UnitKind::Weeks ? 7LL * step.count : step.count;
        for (std::size_t n = 1; n < dates.size(); ++n) {
            if (daysFrom(first, dates[n]) != static_cast<std::int64_t>(n) * days) {
                return false;
            }
        }
        return true;
    }
    case UnitKind::Semimonth:
        return false;
    }
    return false;
}

// Two monthly series alternating, neighbours 13 to 17 days apart.
bool semimonthly(const std::vector<CalendarDate>& dates) {
    std::vector<CalendarDate> firstDays;
    std::vector<CalendarDate> secondDays;
    for (std::size_t n = 0; n < dates.size(); ++n) {
        if (n > 0) {
            const std::int64_t gap = daysFrom(dates[n - 1], dates[n]);
            if (gap < 13 || gap > 17) {
                return false;
            }
        }
        (n % 2 == 0 ? firstDays : secondDays).push_back(dates[n]);
    }
    return keepsStep(firstDays, UnitPeriod::Months(1)) &&
           (secondDays.empty() || keepsStep(secondDays, UnitPeriod::Months(1)));
}

// The payment periods after the first period are all alike.
bool regularPeriods(const std::vector<CalendarDate>& dates,
                    const std::optional<UnitPeriod>& seriesStep) {
    if (dates.size() < 3) {
        return true;
    }
    const UnitPeriod step = ClassifyPeriod(dates[0], dates[1], seriesStep);
    return keepsStep(dates, step) || semimonthly(dates);
}

} // namespace

TransactionShape ShapeOfDatedFlows(std::span<const ScheduledFlow> flows,
                                   std::span<const FlowLine> lines) {
    int advances = 0;
    std::vector<CalendarDate> dates;
    std::vector<double> amounts;
    std::vector<std::size_t> paymentLines;
    for (const ScheduledFlow& flow : flows) {
        if (flow.kind == FlowKind::Advance) {
            ++advances;
        } else {
            dates.push_back(flow.date);
            amounts.push_back(flow.amount);
            paymentLines.push_back(flow.line);
        }
    }
    if (advances > 1) {
        return {true, "multiple advances"};
    }
    // The first two payments from one series: the series' own frequency is the step.
    std::optional<UnitPeriod> seriesStep;
    if (paymentLines.size() >= 2 && paymentLines[0] == paymentLines[1]) {
        seriesStep = lines[paymentLines[0]].frequency;
    }
    if (!regularPeriods(dates, seriesStep)) {
        return {true, "irregular payment periods"};
    }
    if (!regularAmounts(amounts)) {
        return {true, "irregular payment amounts"};
    }
    return {};
}

TransactionShape ShapeOfTimedFlows(int advances, std::span<const TimedPayment> payments) {
    if (advances > 1) {
        return {true, "multiple advances"};
    }
    std::vector<double> amounts;
    for (std::size_t n = 0; n < payments.size(); ++n) {
        amounts.push_back(payments[n].amount);
        if (n >= 2) {
            const double step = payments[1].unitPeriods - payments[0].unitPeriods;
            const double gap = payments[n].unitPeriods - payments[n - 1].unitPeriods;
            if (std::abs(gap - step) > 1e-9) {
                return {true, "irregular payment periods"};
            }
        }
    }
    if (!regularAmounts(amounts)) {
        return {true, "irregular payment amounts"};
    }
    return {};
}

} // namespace ravelle::appj
