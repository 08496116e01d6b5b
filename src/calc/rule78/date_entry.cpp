// Reading typed dates; the accepted forms are listed in date_entry.h.
#include "calc/rule78/date_entry.h"

#include <vector>

namespace ravelle::rule78 {
namespace {

// Years of one or two digits below this are read in the 2000s, the others in the 1900s.
constexpr int kTwoDigitPivot = 30;
// subCheckDate then moves the years read as 1930 to 1970 into the 2000s.
constexpr int kFirstMovedYear = 1930;
constexpr int kLastMovedYear = 1970;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
// A mark separates two parts; blanks may stand around it.
bool isMark(char c) {
    return c == '/' || c == '-' || c == ',';
}

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

struct Part {
    std::string_view text;
    bool isNumber = false;
};

// Cuts the text into parts. No value when a character is not allowed, a part mixes letters and
// digits, or a part is empty (two marks with only blanks between them, or a mark at either end).
std::optional<std::vector<Part>> cutIntoParts(std::string_view text) {
    std::vector<Part> parts;
    int marksSinceLastPart = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        if (c == ' ') {
            ++pos;
        } else if (isMark(c)) {
            if (parts.empty() || ++marksSinceLastPart > 1) {
                return std::nullopt;
            }
            ++pos;
        } else if (isDigit(c) || isLetter(c)) {
            const bool number = isDigit(c);
            const std::size_t start = pos;
            while (pos < text.size() && (number ? isDigit(text[pos]) : isLetter(text[pos]))) {
                ++pos;
            }
            if (pos < text.size() && (isDigit(text[pos]) || isLetter(text[pos]))) {
                return std::nullopt; // letters and digits mixed in one part ("16th", "Jan1")
            }
            parts.push_back({text.substr(start, pos - start), number});
            marksSinceLastPart = 0;
        } else {
            return std::nullopt;
        }
    }
    if (marksSinceLastPart > 0) {
        return std::nullopt; // a mark after the last part
    }
    return parts;
}

// The value of a part of at most `maxDigits` digits; no value for a longer part.
std::optional<int> smallNumber(const Part& part, std::size_t maxDigits) {
    if (!part.isNumber || part.text.size() > maxDigits) {
        return std::nullopt;
    }
    int value = 0;
    for (char c : part.text) {
        value = value * 10 + (c - '0');
    }
    return value;
}

// 1 to 12 for an English month name in full or its first three letters, in any letter case.
std::optional<int> monthFromName(std::string_view word) {
    for (int month = 1; month <= 12; ++month) {
        const std::string name = MonthName(month);
        if (word.size() != 3 && word.size() != name.size()) {
            continue;
        }
        bool same = true;
        for (std::size_t i = 0; i < word.size() && same; ++i) {
            same = lower(word[i]) == lower(name[i]);
        }
        if (same) {
            return month;
        }
    }
    return std::nullopt;
}

std::optional<int> monthFromPart(const Part& part) {
    if (!part.isNumber) {
        return monthFromName(part.text);
    }
    const std::optional<int> month = smallNumber(part, 2);
    if (!month || *month < 1 || *month > 12) {
        return std::nullopt;
    }
    return month;
}

struct Year {
    int value = 0;
    YearForm form = YearForm::NotTyped;
};

std::optional<Year> yearFromPart(const Part& part) {
    if (!part.isNumber) {
        return std::nullopt;
    }
    if (part.text.size() <= 2) {
        const int yy = *smallNumber(part, 2);
        return Year{yy < kTwoDigitPivot ? 2000 + yy : 1900 + yy, YearForm::OneOrTwoDigits};
    }
    if (part.text.size() == 4) {
        const int yyyy = *smallNumber(part, 4);
        if (yyyy >= kMinFourDigitYear && yyyy <= kMaxFourDigitYear) {
            return Year{yyyy, YearForm::FourDigits};
        }
    }
    return std::nullopt;
}

// The three roles of the parts, by the form of the entry.
struct Roles {
    const Part* month = nullptr;
    const Part* day = nullptr;
    const Part* year = nullptr;
};

std::optional<Roles> assignRoles(const std::vector<Part>& parts) {
    if (parts.size() < 2 || parts.size() > 3) {
        return std::nullopt;
    }
    const bool hasYear = parts.size() == 3;
    if (hasYear && parts[0].isNumber && parts[0].text.size() == 4) {
        return Roles{&parts[1], &parts[2], &parts[0]}; // yyyy month day
    }
    if (parts[0].isNumber && !parts[1].isNumber) {
        return Roles{&parts[1], &parts[0], hasYear ? &parts[2] : nullptr}; // day monthname [year]
    }
    return Roles{&parts[0], &parts[1], hasYear ? &parts[2] : nullptr}; // month day [year]
}

} // namespace

std::optional<DateEntry> ParseDateEntry(std::string_view text, const CalendarDate& today) {
    const std::optional<std::vector<Part>> parts = cutIntoParts(text);
    if (!parts) {
        return std::nullopt;
    }
    const std::optional<Roles> roles = assignRoles(*parts);
    if (!roles) {
        return std::nullopt;
    }
    const std::optional<int> month = monthFromPart(*roles->month);
    const std::optional<int> day = smallNumber(*roles->day, 2);
    if (!month || !day) {
        return std::nullopt;
    }
    Year year{today.year(), YearForm::NotTyped};
    if (roles->year != nullptr) {
        const std::optional<Year> typed = yearFromPart(*roles->year);
        if (!typed) {
            return std::nullopt;
        }
        year = *typed;
    } else if (today.isNone()) {
        return std::nullopt;
    }
    const CalendarDate date = CalendarDate::FromYmd(year.value, *month, *day);
    if (date.isNone()) {
        return std::nullopt; // no such day in that month of that year
    }
    return DateEntry{date, year.form};
}

CalendarDate ReadDateEntry(std::string_view text, const CalendarDate& today) {
    const std::optional<DateEntry> entry = ParseDateEntry(text, today);
    if (!entry) {
        return {};
    }
    // A one- or two-digit year from 30 to 70 was read as 1930 to 1970; it means 2030 to 2070.
    if (entry->Year == YearForm::OneOrTwoDigits && entry->Date.year() >= kFirstMovedYear &&
        entry->Date.year() <= kLastMovedYear) {
        return entry->Date.addYears(100);
    }
    return entry->Date;
}

void subCheckDate(std::string& tempDate, bool& ValueOK, const CalendarDate& today) {
    ValueOK = false;
    const CalendarDate date = ReadDateEntry(tempDate, today);
    if (date.isNone()) {
        return;
    }
    tempDate = FormatMmDdYyyy(date);
    ValueOK = true;
}

std::string InvalidDateMessage(std::string_view typedText) {
    return "The date (" + std::string(typedText) + " is not a valid date";
}

} // namespace ravelle::rule78
