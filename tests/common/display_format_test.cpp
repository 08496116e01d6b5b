// Display patterns: golden texts for every pattern the screens and reports use.
#include "common/display_format.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace ravelle {
namespace {

struct NumberCase {
    double value;
    const char* pattern;
    const char* expected;
};

void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << c.value << " with \"" << c.pattern << "\"";
}

class NumberPatterns : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberPatterns, FormatsTheValue) {
    const NumberCase& c = GetParam();
    EXPECT_EQ(Format(c.value, c.pattern), c.expected)
        << "value " << c.value << " pattern \"" << c.pattern << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, NumberPatterns,
    ::testing::Values(NumberCase{10000, "#,###,###.00", "10,000.00"},
                      NumberCase{1234567.891, "#,###,###.00", "1,234,567.89"},
                      NumberCase{123456789012.0, "#,###,###.00", "123,456,789,012.00"},
                      NumberCase{661.88, "###,###.00", "661.88"},
                      NumberCase{0.5, "###,###.00", ".50"},
                      NumberCase{0, "###,###.00", ".00"},
                      NumberCase{-1234.5, "###,###.00", "-1,234.50"},
                      NumberCase{888.49, "##,###.00", "888.49"},
                      NumberCase{1234.567, "######.00", "1234.57"},
                      NumberCase{1234567.5, "######.00", "1234567.50"},
                      NumberCase{9999.999, "#,###,###.000", "9,999.999"},
                      NumberCase{10000.0005, "#,###,###.000", "10,000.001"},
                      NumberCase{0.9999999, "#,###,###.00", "1.00"},
                      NumberCase{999.995, "###,###.00", "1,000.00"}));

// Halves round away from zero on the 15-digit decimal text, not on the binary value.
INSTANTIATE_TEST_SUITE_P(
    DecimalHalves, NumberPatterns,
    ::testing::Values(NumberCase{1.005, "###,###.00", "1.01"},
                      NumberCase{2.675, "###,###.00", "2.68"},
                      NumberCase{-2.675, "###,###.00", "-2.68"},
                      NumberCase{1.004999, "###,###.00", "1.00"},
                      NumberCase{0.125, "###,###.00", ".13"},
                      NumberCase{385.145, "##,###.00", "385.15"}));

INSTANTIATE_TEST_SUITE_P(
    Counts, NumberPatterns,
    ::testing::Values(NumberCase{12, "###", "12"}, NumberCase{0, "###", ""},
                      NumberCase{1234, "###", "1234"}, NumberCase{7, "##", "7"},
                      NumberCase{12.5, "###", "13"}, NumberCase{171, "####", "171"},
                      NumberCase{0, "####", ""}, NumberCase{-3, "##", "-3"}));

INSTANTIATE_TEST_SUITE_P(
    Percentages, NumberPatterns,
    ::testing::Values(NumberCase{0.1234567, "###.000%", "12.346%"},
                      NumberCase{-0.00002, "###.000%", "-.002%"},
                      NumberCase{0.12, "###.00%", "12.00%"},
                      NumberCase{0.111231, "###.0000%", "11.1231%"},
                      NumberCase{0.0000004, "###.00%", ".00%"},
                      NumberCase{8.1111, "###.00%", "811.11%"}));

INSTANTIATE_TEST_SUITE_P(
    Dollars, NumberPatterns,
    ::testing::Values(NumberCase{1234.5, "$###,###.00", "$1,234.50"},
                      NumberCase{1234.5, "$#,###.00", "$1,234.50"},
                      NumberCase{1234.5, "$##,####,###.00", "$1,234.50"},
                      NumberCase{12345678.9, "$#,###,###.00", "$12,345,678.90"},
                      NumberCase{0.5, "$##,###.00", "$.50"},
                      NumberCase{0, "$###,###,###.00", "$.00"},
                      NumberCase{-1, "$##,###,###.00", "-$1.00"}));

// Decimal placeholders "#" show no trailing zeros; the point always shows.
INSTANTIATE_TEST_SUITE_P(
    Fractions, NumberPatterns,
    ::testing::Values(NumberCase{171.0 / 666.0, ".####", ".2568"},
                      NumberCase{0, ".####", "."}, NumberCase{0.25, ".####", ".25"},
                      NumberCase{0.99996, ".####", "1."}, NumberCase{1, ".####", "1."},
                      NumberCase{0.00004, ".####", "."}, NumberCase{0.00005, ".####", ".0001"}));

TEST(NumberPatterns, TextPatternAppliesToTheNumbersPlainText) {
    EXPECT_EQ(Format(30, "@@@@"), "  30");
    EXPECT_EQ(Format(1234.5, "@@@@"), "1234.5");
}

TEST(NumberPatterns, NonFiniteValuesGiveAnEmptyText) {
    EXPECT_EQ(Format(std::numeric_limits<double>::infinity(), "###,###.00"), "");
    EXPECT_EQ(Format(std::numeric_limits<double>::quiet_NaN(), "###.00%"), "");
}

struct TextCase {
    const char* text;
    const char* pattern;
    const char* expected;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << "\"" << c.text << "\" with \"" << c.pattern << "\"";
}

class TextPatterns : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextPatterns, FormatsTheText) {
    const TextCase& c = GetParam();
    EXPECT_EQ(FormatText(c.text, c.pattern), c.expected)
        << "text \"" << c.text << "\" pattern \"" << c.pattern << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    RightAlign, TextPatterns,
    ::testing::Values(TextCase{"30", "@@@@", "  30"}, TextCase{"12345", "@@@@", "12345"},
                      TextCase{"", "@@@@", "    "},
                      TextCase{"1,234.50", "@@@@@@@@@@@@@", "     1,234.50"},
                      TextCase{"1234.57", "@@@@@@@@@@@", "    1234.57"}));

// A numeric pattern formats a text that reads as a number and returns any other text unchanged.
INSTANTIATE_TEST_SUITE_P(
    NumericPatternOnText, TextPatterns,
    ::testing::Values(TextCase{"$1,234.567", "######.00", "1234.57"},
                      TextCase{"$1,234.567", "###,###.00", "1,234.57"},
                      TextCase{"1234.5", "###,###.00", "1,234.50"},
                      TextCase{" 150 ", "#,###,###.00", "150.00"},
                      TextCase{"1.2.3", "#,###,###.00", "1.2.3"},
                      TextCase{"abc", "#,###,###.00", "abc"}, TextCase{"", "#,###,###.00", ""},
                      TextCase{"   ", "#,###,###.00", "   "}));

} // namespace
} // namespace ravelle
