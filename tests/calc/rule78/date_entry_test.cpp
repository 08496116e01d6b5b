// Reading typed dates: every form users are promised, the century of short years, the texts that
// are not dates, and a seeded fuzz run over random and malformed texts.
#include "calc/rule78/date_entry.h"

#include <gtest/gtest.h>

#include <random>

namespace ravelle::rule78 {
namespace {

CalendarDate D(int month, int day, int year) {
    return CalendarDate::FromYmd(year, month, day);
}

const CalendarDate kToday2002 = D(7, 1, 2002);

struct ReadCase {
    const char* typed;
    CalendarDate read; // as ParseDateEntry reads it, before 30-70 are moved
    YearForm form;
};

TEST(ParseDateEntry, ThePromisedForms) {
    const ReadCase cases[] = {
        {"January 16, 1999", D(1, 16, 1999), YearForm::FourDigits},
        {"Jan 16 1999", D(1, 16, 1999), YearForm::FourDigits},
        {"1 16 99", D(1, 16, 1999), YearForm::OneOrTwoDigits},
        {"1/16/99", D(1, 16, 1999), YearForm::OneOrTwoDigits},
        {"1-16-99", D(1, 16, 1999), YearForm::OneOrTwoDigits},
        {"1 16", D(1, 16, 2002), YearForm::NotTyped},
        {"November 16 2003", D(11, 16, 2003), YearForm::FourDigits},
        {"Nov 16 03", D(11, 16, 2003), YearForm::OneOrTwoDigits},
        {"11 16 03", D(11, 16, 2003), YearForm::OneOrTwoDigits},
        {"11 16 3", D(11, 16, 2003), YearForm::OneOrTwoDigits},
        // The second line of examples in the "Dates" message: a one-digit day.
        {"December 6, 1999", D(12, 6, 1999), YearForm::FourDigits},
        {"Dec 6 1999", D(12, 6, 1999), YearForm::FourDigits},
        {"12 6 99", D(12, 6, 1999), YearForm::OneOrTwoDigits},
        {"12/6/99", D(12, 6, 1999), YearForm::OneOrTwoDigits},
        {"12-6-99", D(12, 6, 1999), YearForm::OneOrTwoDigits},
        {"12 6", D(12, 6, 2002), YearForm::NotTyped},
    };
    for (const ReadCase& c : cases) {
        const std::optional<DateEntry> entry = ParseDateEntry(c.typed, kToday2002);
        ASSERT_TRUE(entry.has_value()) << c.typed;
        EXPECT_EQ(*entry, (DateEntry{c.read, c.form}))
            << c.typed << " read as " << FormatMmDdYyyy(entry->Date);
    }
}

TEST(ParseDateEntry, FurtherFormsAndSpellings) {
    const ReadCase cases[] = {
        // The texts the program itself writes read back.
        {" Jan-16-1999", D(1, 16, 1999), YearForm::FourDigits},
        {"01-16-1999", D(1, 16, 1999), YearForm::FourDigits},
        // Letter case, blanks around the marks, leading and trailing blanks.
        {"JANUARY 16 1999", D(1, 16, 1999), YearForm::FourDigits},
        {"jan 16, 99", D(1, 16, 1999), YearForm::OneOrTwoDigits},
        {"  1 / 16 / 99  ", D(1, 16, 1999), YearForm::OneOrTwoDigits},
        {"sEp 1 2070", D(9, 1, 2070), YearForm::FourDigits},
        {"May 5", D(5, 5, 2002), YearForm::NotTyped},
        // A day before a month name.
        {"16 January 1999", D(1, 16, 1999), YearForm::FourDigits},
        {"16-Jan-99", D(1, 16, 1999), YearForm::OneOrTwoDigits},
        {"16 Jan", D(1, 16, 2002), YearForm::NotTyped},
        // A four-digit year first.
        {"1999-01-16", D(1, 16, 1999), YearForm::FourDigits},
        {"1999 Jan 16", D(1, 16, 1999), YearForm::FourDigits},
        // Leap days.
        {"2/29/00", D(2, 29, 2000), YearForm::OneOrTwoDigits},
        {"2/29/04", D(2, 29, 2004), YearForm::OneOrTwoDigits},
        {"Feb 29 2000", D(2, 29, 2000), YearForm::FourDigits},
        // The range of four-digit years.
        {"1 1 1000", D(1, 1, 1000), YearForm::FourDigits},
        {"12 31 9999", D(12, 31, 9999), YearForm::FourDigits},
    };
    for (const ReadCase& c : cases) {
        const std::optional<DateEntry> entry = ParseDateEntry(c.typed, kToday2002);
        ASSERT_TRUE(entry.has_value()) << c.typed;
        EXPECT_EQ(*entry, (DateEntry{c.read, c.form}))
            << c.typed << " read as " << FormatMmDdYyyy(entry->Date);
    }
}

TEST(ParseDateEntry, TextsThatAreNotDates) {
    const char* cases[] = {
        // Days that do not exist.
        "2/30/99",
        "2/29/99",
        "2/29/1900",
        "2/29/2100",
        "4/31/2001",
        "1/32/99",
        "1/0/99",
        // Months that do not exist.
        "13/1/99",
        "0/1/99",
        "Janu 16 99",
        "Sept 16 99",
        "Foo 16 99",
        // A first number above 12 is not taken as the day.
        "16/1/99",
        "31 12 1999",
        // Empty parts, too few or too many parts.
        "",
        "   ",
        "1//99",
        "1/16/",
        "/1/16",
        "1-16-",
        "1 / / 16",
        "1,,16,99",
        "1",
        "Jan",
        "1 2 3 4",
        "Jan 16 99 12",
        // Years of three or five digits, or four digits outside 1000 to 9999.
        "1/16/199",
        "1/16/19999",
        "1/16/0999",
        "1/16/0000",
        // Characters that are not part of a date, and letters mixed with digits.
        "1.16.99",
        "1/16/99 10:30",
        "1\t16\t99",
        "Jan1 99",
        "1st Jan 99",
        "16th January",
        "1/16/-99",
        "+1/16/99",
        "garbage",
        "Jan Feb 99",
        "1 16 Jan",
        "\xEF\xBC\x91/16/99",
    };
    for (const char* typed : cases) {
        const std::optional<DateEntry> entry = ParseDateEntry(typed, kToday2002);
        EXPECT_FALSE(entry.has_value())
            << "\"" << typed << "\" read as " << FormatMmDdYyyy(entry->Date);
    }
    const std::string withNul("1/16\0/99", 8);
    EXPECT_FALSE(ParseDateEntry(withNul, kToday2002).has_value());
}

TEST(ParseDateEntry, NoYearAndNoTodayIsNotADate) {
    EXPECT_FALSE(ParseDateEntry("1 16", CalendarDate{}).has_value());
    EXPECT_TRUE(ParseDateEntry("1 16 99", CalendarDate{}).has_value());
}

// What a date box stores for each typed text, with the today that the case names.
TEST(ReadDateEntry, ShortYearsFindTheirCentury) {
    struct Case {
        const char* typed;
        CalendarDate today;
        CalendarDate stored;
    };
    const Case cases[] = {
        {"7 1", D(3, 15, 2002), D(7, 1, 2002)},    {"1/16/70", kToday2002, D(1, 16, 2070)},
        {"1/16/71", kToday2002, D(1, 16, 1971)},   {"1/16/30", kToday2002, D(1, 16, 2030)},
        {"1/16/29", kToday2002, D(1, 16, 2029)},   {"1/16/00", kToday2002, D(1, 16, 2000)},
        {"1/16/1950", kToday2002, D(1, 16, 1950)}, {"1/16/2050", kToday2002, D(1, 16, 2050)},
        {"1 16", D(6, 30, 2035), D(1, 16, 2035)},  {"1 16", D(6, 30, 1950), D(1, 16, 1950)},
        {"2/29/60", kToday2002, D(2, 29, 2060)},   {"1/16/1", kToday2002, D(1, 16, 2001)},
        {"2/30/99", kToday2002, CalendarDate{}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadDateEntry(c.typed, c.today), c.stored)
            << c.typed << ": " << FormatMmDdYyyy(ReadDateEntry(c.typed, c.today));
    }
    // Every short year: 00-70 in the 2000s, 71-99 in the 1900s, whether typed with one digit
    // or two.
    for (int yy = 0; yy <= 99; ++yy) {
        const int expected = yy <= 70 ? 2000 + yy : 1900 + yy;
        const std::string twoDigits = "3/4/" + std::string(yy < 10 ? "0" : "") + std::to_string(yy);
        EXPECT_EQ(ReadDateEntry(twoDigits, kToday2002), D(3, 4, expected)) << twoDigits;
        if (yy < 10) {
            const std::string oneDigit = "3/4/" + std::to_string(yy);
            EXPECT_EQ(ReadDateEntry(oneDigit, kToday2002), D(3, 4, expected)) << oneDigit;
        }
    }
}

TEST(SubCheckDate, ReplacesTheTextOnlyForADate) {
    struct Case {
        const char* typed;
        bool ok;
        const char* after;
    };
    const Case cases[] = {
        {"1/16/99", true, "01-16-1999"},
        {"1/16/50", true, "01-16-2050"},
        {"Jan 16 1999", true, "01-16-1999"},
        {" Jul-01-2002", true, "07-01-2002"},
        {"7 1", true, "07-01-2002"},
        {"2/30/99", false, "2/30/99"},
        {"", false, ""},
        {" 13/1/99 ", false, " 13/1/99 "},
    };
    for (const Case& c : cases) {
        std::string tempDate = c.typed;
        bool valueOK = !c.ok; // the routine must set it either way
        subCheckDate(tempDate, valueOK, kToday2002);
        EXPECT_EQ(valueOK, c.ok) << c.typed;
        EXPECT_EQ(tempDate, c.after) << c.typed;
    }
}

TEST(InvalidDateMessage, QuotesTheTypedText) {
    EXPECT_EQ(InvalidDateMessage("2/30/99"), "The date (2/30/99 is not a valid date");
    EXPECT_EQ(InvalidDateMessage(" x "), "The date ( x  is not a valid date");
}

// Random texts up to 200 characters, from date-like pieces, date characters and arbitrary bytes,
// and valid dates with one character changed: each is a date that writes and reads back the
// same, or it is refused. The fixed seed makes every run read the same texts.
TEST(ParseDateEntry, FuzzedTextsAreDatesOrRefusals) {
    std::mt19937 random(78);
    const std::string pieces[] = {"Jan",  "january", "Feb",  "29", "30",   "31", "2",
                                  "12",   "13",      "99",   "00", "70",   "71", "1999",
                                  "2000", "9999",    "0999", "/",  "-",    ",",  " ",
                                  "  ",   "//",      "--",   "x",  "Sept", "0",  "007"};
    const std::string dateCharacters = "0123456789 /-,JanFebMarDecjanuary";
    auto check = [&](const std::string& text) {
        const CalendarDate date = ReadDateEntry(text, kToday2002);
        if (date.isNone()) {
            return;
        }
        EXPECT_GE(date.year(), 1000) << text;
        EXPECT_LE(date.year(), 9999) << text;
        EXPECT_EQ(ReadDateEntry(FormatMmDdYyyy(date), kToday2002), date) << text;
        EXPECT_EQ(ReadDateEntry(FormatDisplayDate(date), kToday2002), date) << text;
    };
    int dates = 0;
    for (int i = 0; i < 30000; ++i) {
        const int kind = i % 3;
        const std::size_t length = random() % 201;
        std::string text;
        while (text.size() < length) {
            if (kind == 0) {
                text += pieces[random() % std::size(pieces)];
            } else if (kind == 1) {
                text += dateCharacters[random() % dateCharacters.size()];
            } else {
                text += static_cast<char>(random() % 256);
            }
        }
        text.resize(std::min(text.size(), length));
        check(text);
        // Short texts from the pieces are often dates; mutate one of them as well.
        std::string shortText = pieces[random() % std::size(pieces)] + " " +
                                pieces[random() % std::size(pieces)] + " " +
                                pieces[random() % std::size(pieces)];
        if (!ReadDateEntry(shortText, kToday2002).isNone()) {
            ++dates;
        }
        check(shortText);
        shortText[random() % shortText.size()] = static_cast<char>(random() % 256);
        check(shortText);
    }
    EXPECT_GT(dates, 100); // the run reached the reading of real dates, not only refusals
}

} // namespace
} // namespace ravelle::rule78
