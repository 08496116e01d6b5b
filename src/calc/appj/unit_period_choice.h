// The choice of the unit-period, 12 CFR 1026, Appendix J (b)(4), from the periods of a
// transaction (b)(3).
#pragma once

#include "calc/appj/flow_lines.h"
#include "calc/appj/unit_period.h"

#include <span>

namespace ravelle::appj {

// The period from `earlier` to `later` (later after earlier) as a unit of time: k months
// (1 to 11) or a year when `later` is a whole number of months after it (by the day of the month
// or month end to month end), k weeks (up to 52) when the days are a whole number of weeks,
// otherwise its days. `series`: the two dates are neighbours in one series of that frequency,
// which then is the period (a semimonth is only ever known that way).
UnitPeriod ClassifyPeriod(const CivilDate& earlier, const CivilDate& later,
                          const std::optional<UnitPeriod>& series);

// 12 CFR 1026, Appendix J (b)(4)(i): the common period (one occurring more than once), not over a
// year, that occurs most often; of common periods occurring equally often the smaller; with no
// common period, the average of all periods rounded to the nearest standard interval of time, the
// lower one when it lies midway. The periods (b)(3)(i) run between successive advances, between
// successive payments, and from `start` to the first advance after it and to the first payment.
// `flows` in date order; `lines` are the lines they come from (for their series frequencies).
UnitPeriod ChooseUnitPeriod(const CivilDate& start, std::span<const ScheduledFlow> flows,
                            std::span<const FlowLine> lines);

// 12 CFR 1026, Appendix J (b)(4)(ii) with (b)(5)(v)-(vii): the unit-period of a single advance,
// single payment transaction whose term runs from `start` to `payment`: a year when the term is a
// year or more; the term itself when shorter, counted in months when it is a whole number of
// months (12 / months unit-periods a year), otherwise in days (365 / days).
UnitPeriod SinglePaymentUnitPeriod(const CivilDate& start, const CivilDate& payment);

} // namespace ravelle::appj
