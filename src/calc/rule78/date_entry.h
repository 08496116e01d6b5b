// Reading typed dates: ParseDateEntry reads the month-day-year forms users type, subCheckDate
// places one- and two-digit years in their century and writes the date as "mm-dd-yyyy".
//
// Forms read (any letter case; parts separated by blanks, "/", "-" or ","):
//   month day [year]      "January 16, 1999", "Jan 16 1999", "1/16/99", "1-16-99", "1 16"
//   day monthname [year]  "16 January 1999", "16-Jan-99", "16 Jan"
//   yyyy month day        "1999-01-16", "1999 Jan 16" (four-digit year first)
// The month is 1 to 12 (one or two digits) or an English month name, in full or as its first
// three letters. The day has one or two digits and must exist in that month of that year.
// The year has one or two digits (00-29 -> 2000-2029, 30-99 -> 1930-1999, and subCheckDate then
// moves 30-70 into 2030-2070) or four digits from 1000 to 9999, used as typed; a missing year is
// the year of `today`. Refused: three-digit and five-digit years, a first number above 12 taken
// as a day, a time of day, any character other than letters, digits, blanks, "/", "-" and ",",
// and an empty part (two marks in a row such as "1//99", or a mark at either end, "/1/16").
#pragma once

#include "common/calendar_date.h"

#include <optional>
#include <string>
#include <string_view>

namespace ravelle::rule78 {

// The four-digit years read as typed.
inline constexpr int kMinFourDigitYear = 1000;
inline constexpr int kMaxFourDigitYear = 9999;

// How the year of a date entry was given.
enum class YearForm {
    NotTyped,       // taken from today's date
    OneOrTwoDigits, // placed in its century by the pivot rules
    FourDigits,     // used as typed
};

struct DateEntry {
    CalendarDate Date;
    YearForm Year = YearForm::NotTyped;

    friend bool operator==(const DateEntry&, const DateEntry&) = default;
};

// Reads a typed date (rules above), one- and two-digit years read as 2000-2029 and 1930-1999.
// No value when the text is not a date. `today` supplies the year when none is typed; when
// `today` is none, a text without a year is not a date.
std::optional<DateEntry> ParseDateEntry(std::string_view text, const CalendarDate& today);

// The whole reading of a date box: ParseDateEntry, then a one- or two-digit year from 30 to 70
// moved 100 years on (1/16/70 -> 2070, 1/16/71 -> 1971). None when the text is not a date.
CalendarDate ReadDateEntry(std::string_view text, const CalendarDate& today);

// ReadDateEntry with the box's own parameters: on success `tempDate` becomes the date as
// "mm-dd-yyyy" and `ValueOK` true; otherwise `tempDate` is left as it was and `ValueOK` is false.
void subCheckDate(std::string& tempDate, bool& ValueOK, const CalendarDate& today);

// "The date (" + text + " is not a valid date", for a non-empty text that is not a date, and the
// title of its message box (information icon, OK button).
std::string InvalidDateMessage(std::string_view typedText);
inline constexpr const char* kInvalidDateTitle = "Sorry but . . .";

} // namespace ravelle::rule78
