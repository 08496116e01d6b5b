// The cells of the Irregular Payments screen without the screen: what each kind of cell accepts,
// the text it shows once accepted, the value it holds, and the message that refuses anything
// else. The screen, its tables and ravelle-cli irregular read dates, amounts, counts, frequencies
// and the disclosed APR through these readers only. No Qt.
#pragma once

#include "calc/appj/unit_period.h"
#include "common/calendar_date.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace ravelle::irregular {

enum class CellKind {
    Date,            // a date as the date boxes read it
    Amount,          // an advance or payment: more than 0.00, at most appj::kMaxAmount
    Count,           // payments in a row: a whole number from 1 to appj::kMaxFlows
    Frequency,       // one of kFrequencyWords
    DisclosedApr,    // a percentage such as 9.75 or 9.75%
    DisclosedAmount, // the disclosed finance charge: 0.00 or more
};

// The frequencies a series of advances or payments may have, in the order lists show them.
inline constexpr std::array<std::string_view, 9> kFrequencyWords{
    "weekly",           "every-two-weeks", "every-four-weeks", "semimonthly", "monthly",
    "every-two-months", "quarterly",       "every-six-months", "annually"};

// The frequency words joined by ", ".
std::string FrequencyWordList();

// The unit-period of a frequency word; none for any other text.
std::optional<appj::UnitPeriod> FrequencyNamed(std::string_view word);

// What reading a cell gave. An empty (or blank) cell is accepted and holds nothing.
struct CellReading {
    bool accepted = false;
    std::string shownText; // the text the cell shows once accepted: "Jan-10-1978", "5,000.00"
    bool holdsValue = false;
    CalendarDate date;   // a date cell's value
    double number = 0.0; // any other cell's value
    int decimals = 0;    // a disclosed APR's stated decimals
    // A refusal: the message, its title and its message-box style (icon).
    std::string message;
    std::string title;
    int style = 0;
};

// An empty cell: accepted, holding nothing.
CellReading EmptyCell();

// Reads `text` as a cell of `kind`; `today` supplies the year of a date typed without one.
CellReading ReadCell(CellKind kind, std::string_view text, const CalendarDate& today);

} // namespace ravelle::irregular
