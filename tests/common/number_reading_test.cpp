// Text-to-number readers: the leading-number reader, "reads as a number", strict 32-bit.
#include "common/number_reading.h"

#include "common/failure.h"

#include <gtest/gtest.h>

#include <optional>

namespace ravelle {
namespace {

TEST(LeadingNumber, TakesTheLongestLeadingNumber) {
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"12", 12},     {"  30", 30},
        {"12abc", 12},  {"-2147483643", -2147483643.0},
        {"1.5.2", 1.5}, {".5", 0.5},
        {"", 0},        {"abc", 0},
        {"$5", 0},      {"+7", 7},
        {"- 3", -3},    {"1 2", 12},
        {"600\r", 600}, {"16777088", 16777088},
        {"-", 0},       {".", 0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.expected) << "text \"" << c.text << "\"";
    }
}

TEST(ReadNumber, AcceptsAmountsAsTheEntryFieldsWriteThem) {
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"$1,234.567", 1234.567},
        {"  1234.5  ", 1234.5},
        {"-12", -12},
        {"+$5", 5},
        {"$-5", -5},
        {"1,2", 12},
        {".50", 0.5},
        {"5.", 5},
        {"1e3", 1000},
        {"0", 0},
        {"  10,000.00", 10000},
    };
    for (const Case& c : cases) {
        const std::optional<double> value = ReadNumber(c.text);
        ASSERT_TRUE(value.has_value()) << "text \"" << c.text << "\"";
        EXPECT_DOUBLE_EQ(*value, c.expected) << "text \"" << c.text << "\"";
    }
}

TEST(ReadNumber, RefusesTextsThatAreNotNumbers) {
    const char* refused[] = {"",    "   ", "1.2.3", "abc", "12abc", "$",       ".",  "1e",
                             "NaN", "inf", "--5",   "1-",  "1e999", "1,2.3,4", "$$5"};
    for (const char* text : refused) {
        EXPECT_FALSE(ReadNumber(text).has_value()) << "text \"" << text << "\"";
    }
}

TEST(StrictNumber, GivesTheNumberOrFailsWithTypeMismatch) {
    EXPECT_EQ(StrictNumber(" 2 "), 2.0);
    EXPECT_EQ(StrictNumber("$1,234.5"), 1234.5);
    for (const char* text : {"", "   ", "2x", "abc"}) {
        try {
            StrictNumber(text);
            ADD_FAILURE() << "no failure for \"" << text << "\"";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.number(), 13) << "text \"" << text << "\"";
        }
    }
}

TEST(StrictInt32, ConvertsColoursAndRoundsHalvesToEven) {
    EXPECT_EQ(StrictInt32("-2147483643"), -2147483643);
    EXPECT_EQ(StrictInt32("12648447"), 12648447);
    EXPECT_EQ(StrictInt32(" 2.5 "), 2);
    EXPECT_EQ(StrictInt32("3.5"), 4);
}

TEST(StrictInt32, FailsWithTheProgramsNumbers) {
    struct Case {
        const char* text;
        int number;
    };
    const Case cases[] = {
        {"", 13}, {"abc", 13}, {"12x", 13}, {"2147483648", 6}, {"-2147483649", 6}};
    for (const Case& c : cases) {
        try {
            StrictInt32(c.text);
            ADD_FAILURE() << "no failure for \"" << c.text << "\"";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.number(), c.number) << "text \"" << c.text << "\"";
        }
    }
}

TEST(NumberText, GivesTheShortestPlainForm) {
    EXPECT_EQ(NumberText(150), "150");
    EXPECT_EQ(NumberText(150.5), "150.5");
    EXPECT_EQ(NumberText(0.5), "0.5");
    EXPECT_EQ(NumberText(-2), "-2");
    EXPECT_EQ(NumberText(0), "0");
    EXPECT_EQ(NumberText(0.1 + 0.2), "0.3");
    EXPECT_EQ(NumberText(1e15), "1E+15");
    EXPECT_EQ(NumberText(0.000015), "1.5E-05");
}

} // namespace
} // namespace ravelle
