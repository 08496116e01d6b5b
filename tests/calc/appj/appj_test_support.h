// Small builders shared by the Appendix J engine tests: dates, lines and the result of a
// computation that must succeed (the refusal's message is printed when it does not).
#pragma once

#include "calc/appj/appj_engine.h"

#include <gtest/gtest.h>

#include <optional>

namespace ravelle::appj::testing {

inline CalendarDate Day(int year, int month, int day) {
    return CalendarDate::FromYmd(year, month, day);
}

inline FlowLine Advance(CalendarDate date, double amount) {
    FlowLine line;
    line.kind = FlowKind::Advance;
    line.date = date;
    line.amount = amount;
    return line;
}

inline FlowLine Payment(CalendarDate date, double amount, int count = 1,
                        std::optional<UnitPeriod> frequency = std::nullopt) {
    FlowLine line;
    line.date = date;
    line.amount = amount;
    line.count = count;
    line.frequency = frequency;
    return line;
}

// The result, or a test failure naming the refusal.
inline AppjResult Computed(const Outcome<AppjResult>& outcome) {
    if (const Refusal* refusal = std::get_if<Refusal>(&outcome)) {
        ADD_FAILURE() << "refused: " << refusal->message;
        return {};
    }
    return std::get<AppjResult>(outcome);
}

// The refusal's message, or a test failure when there was a result.
inline std::string RefusalOf(const Outcome<AppjResult>& outcome) {
    if (const Refusal* refusal = std::get_if<Refusal>(&outcome)) {
        return refusal->message;
    }
    ADD_FAILURE() << "computed APR " << std::get<AppjResult>(outcome).apr
                  << " instead of a refusal";
    return {};
}

} // namespace ravelle::appj::testing
