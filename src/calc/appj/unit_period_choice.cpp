// The choice of the unit-period, 12 CFR 1026, Appendix J (b)(4).
#include "calc/appj/unit_period_choice.h"

#include <cmath>
#include <vector>

namespace ravelle::appj {
namespace {

struct PeriodTally {
    UnitPeriod period;
    int occurrences = 0;
};

// The standard intervals of time (b)(3)(iii), shortest first: a day, a week and its multiples, a
// semimonth, a month and its multiples, a year.
std::vector<UnitPeriod> standardIntervals() {
    std::vector<UnitPeriod> intervals{UnitPeriod::Days(1), UnitPeriod::Semimonth(),
                                      UnitPeriod::Year()};
    for (int weeks = 1; weeks <= 52; ++weeks) {
        intervals.push_back(UnitPeriod::Weeks(weeks));
    }
    for (int months = 1; months <= 11; ++months) {
        intervals.push_back(UnitPeriod::Months(months));
    }
    return intervals;
}

// (b)(4)(i)(B): the standard interval nearest to `averageDays`; the lower one when two are
// equally near.
UnitPeriod nearestStandardInterval(double averageDays) {
    UnitPeriod best = UnitPeriod::Days(1);
    double bestDistance = std::abs(averageDays - best.LengthInDays());
    for (const UnitPeriod& interval : standardIntervals()) {
        const double distance = std::abs(averageDays - interval.LengthInDays());
        const bool nearer = distance < bestDistance - 1e-9;
        const bool asNearButLower = std::abs(distance - bestDistance) <= 1e-9 &&
                                    interval.LengthInDays() < best.LengthInDays();
        if (nearer || asNearButLower) {
            best = interval;
            bestDistance = distance;
        }
    }
    return best;
}

class PeriodCounter {
public:
    void add(const UnitPeriod& period, std::int64_t days) {
        totalDays_ += static_cast<double>(days);
        ++periods_;
        for (PeriodTally& tally : tallies_) {
            if (tally.period == period) {
                ++tally.occurrences;
                return;
            }
        }
        tallies_.push_back({period, 1});
    }

    UnitPeriod choose() const {
        const PeriodTally* chosen = nullptr;
        for (const PeriodTally& tally : tallies_) {
            // A common period occurs more than once (b)(3)(ii) and a unit-period is not over a
            // year (b)(4)(i).
            if (tally.occurrences < 2 || !tally.period.IsValid()) {
                continue;
            }
            if (chosen == nullptr || tally.occurrences > chosen->occurrences ||
                (tally.occurrences == chosen->occurrences &&
                 tally.period.LengthInDays() < chosen->period.LengthInDays())) {
                chosen = &tally;
            }
        }
        if (chosen != nullptr) {
            return chosen->period;
        }
        return nearestStandardInterval(periods_ == 0 ? 1.0 : totalDays_ / periods_);
    }

private:
    std::vector<PeriodTally> tallies_;
    double totalDays_ = 0.0;
    int periods_ = 0;
};

} // namespace

UnitPeriod ClassifyPeriod(const CivilDate& earlier, const CivilDate& later,
                          const std::optional<UnitPeriod>& series) {
    if (series) {
        return *series;
    }
    const std::int64_t days = DaysFrom(earlier, later);
    if (const std::optional<int> months = WholeMonthsBetween(earlier, later);
        months && *months >= 1 && *months <= 12) {
        return *months == 12 ? UnitPeriod::Year() : UnitPeriod::Months(*months);
    }
    if (days % 7 == 0 && days / 7 <= 52) {
        return UnitPeriod::Weeks(static_cast<int>(days / 7));
    }
    // Longer than a year: no unit-period, counted only in the average.
    return UnitPeriod::Days(static_cast<int>(std::min<std::int64_t>(days, 1000000)));
}

UnitPeriod ChooseUnitPeriod(const CivilDate& start, std::span<const ScheduledFlow> flows,
                            std::span<const FlowLine> lines) {
    PeriodCounter counter;
    for (const FlowKind kind : {FlowKind::Advance, FlowKind::Payment}) {
        std::optional<std::size_t> previous;
        for (std::size_t n = 0; n < flows.size(); ++n) {
            if (flows[n].kind != kind) {
                continue;
            }
            const CivilDate& from = previous ? flows[*previous].date : start;
            const std::int64_t days = DaysFrom(from, flows[n].date);
            if (days > 0) {
                const bool sameSeries = previous && flows[*previous].line == flows[n].line;
                counter.add(
                    ClassifyPeriod(from, flows[n].date,
                                   sameSeries ? lines[flows[n].line].frequency : std::nullopt),
                    days);
            }
            previous = n;
        }
    }
    return counter.choose();
}

UnitPeriod SinglePaymentUnitPeriod(const CivilDate& start, const CivilDate& payment) {
    const bool monthEnds = start.IsLastDayOfMonth() && payment.IsLastDayOfMonth();
    const CivilDate yearLater = AddMonths(start, 12, monthEnds ? kMonthEnd : start.day);
    if (payment >= yearLater) {
        return UnitPeriod::Year();
    }
    if (const std::optional<int> months = WholeMonthsBetween(start, payment);
        months && *months >= 1) {
        return UnitPeriod::Months(*months);
    }
    return UnitPeriod::Days(static_cast<int>(DaysFrom(start, payment)));
}

} // namespace ravelle::appj
