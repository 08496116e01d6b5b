// The input of "ravelle-cli irregular": one transaction as a JSON document, parsed with
// nlohmann-json and checked field by field into the engine's transaction and the disclosed
// figures, each problem refused with a message that names the field.
//
//   {"start": "2026-01-10",                    optional: when the finance charge begins
//    "unit_period": "auto",                    or a frequency word, "daily" or "N days"
//    "advances": [{"date": "2026-01-10", "amount": "5000.00"}],
//    "payments": [{"date": "2026-02-10", "amount": "230.00", "count": 24, "frequency": "monthly"},
//                 {"date": "2028-03-01", "amount": 500}],
//    "disclosed": {"apr": "9.75", "finance_charge": "520.00"},      optional
//    "secured_by_dwelling": false}                                  optional
//
// Comments (// and /* */) are allowed. Dates as the date boxes read them ("2026-01-10", "1/10/26",
// "Jan 10 2026"); amounts as the amount boxes read them ("$5,000.00", rounded to cents), as text or
// as a JSON number. An advance or payment may be a series: "count" (1 to 10,000) with "frequency"
// ("weekly", "every-two-weeks", "every-four-weeks", "semimonthly", "monthly", "every-two-months",
// "quarterly", "every-six-months", "annually") and, for "semimonthly", "second_day" (1 to 31).
#pragma once

#include "calc/appj/appj_engine.h"
#include "calc/tolerance/disclosure_tolerance.h"
#include "common/calendar_date.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ravelle::cli {

// The largest input read: a transaction of 10,000 flows written out one by one fits many times.
inline constexpr std::size_t kMaxIrregularInputBytes = 8u * 1024u * 1024u;
// Objects and arrays nested deeper than this are refused before they are built.
inline constexpr int kMaxIrregularInputDepth = 16;

struct IrregularRequest {
    appj::Transaction transaction;
    // Where each line of the transaction came from: "advances[0]", "payments[2]".
    std::vector<std::string> linePaths;
    tolerance::Disclosed disclosed;
};

struct InputRefusal {
    std::string message;
};

// Reads the document `text`; `today` supplies the year of a date written without one.
std::variant<IrregularRequest, InputRefusal> ReadIrregularRequest(std::string_view text,
                                                                  const CalendarDate& today);

// The whole of a file, or of standard input for "-", up to kMaxIrregularInputBytes.
std::variant<std::string, InputRefusal> ReadIrregularInput(const std::string& path);

} // namespace ravelle::cli
