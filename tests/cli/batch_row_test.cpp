// The batch file's header and rows read into loans: columns found by name in any order, empty
// cells, the frequency against the number of payments, secured_by_dwelling, and the refusals
// with the messages that name the column.
#include "cli/batch_row.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ravelle::cli {
namespace {

using Fields = std::vector<std::string>;

BatchHeader header(const Fields& names) {
    std::variant<BatchHeader, std::string> read = ReadBatchHeader(names);
    if (const std::string* refusal = std::get_if<std::string>(&read)) {
        ADD_FAILURE() << *refusal;
        return {};
    }
    return std::get<BatchHeader>(read);
}

std::string refusalOf(const std::variant<BatchRow, std::string>& row) {
    const std::string* refusal = std::get_if<std::string>(&row);
    return refusal != nullptr ? *refusal : "(read)";
}

const Fields kNames = {"note",     "payment",           "frequency",          "amount_financed",
                       "payments", "first_period_days", "secured_by_dwelling"};

TEST(BatchHeader, FindsTheKnownColumnsInAnyOrderAndRefusesAnIncompleteHeader) {
    const BatchHeader read = header(kNames);
    EXPECT_EQ(read.names, kNames);
    EXPECT_EQ(read.index[static_cast<std::size_t>(BatchColumn::AmountFinanced)], 3u);
    EXPECT_EQ(read.index[static_cast<std::size_t>(BatchColumn::Payment)], 1u);
    EXPECT_FALSE(read.index[static_cast<std::size_t>(BatchColumn::Id)].has_value());

    const std::string known = " (the columns read are id, amount_financed, payments, payment, "
                              "frequency, first_period_days, first_payment, final_payment, "
                              "disclosed_apr, disclosed_finance_charge, secured_by_dwelling)";
    const struct {
        Fields names;
        std::string message;
    } refused[] = {
        {{"id", "payment"}, "the header row has no column \"amount_financed\"" + known},
        {{"Amount_Financed", "amount_financed "},
         "the header row has no column \"amount_financed\"" + known},
        {{"amount_financed", "id"}, "the header row has no column \"payment\"" + known},
        {{"amount_financed", "payment", "payment"},
         "the header names the column \"payment\" twice"},
    };
    for (const auto& c : refused) {
        const std::variant<BatchHeader, std::string> read = ReadBatchHeader(c.names);
        const std::string* message = std::get_if<std::string>(&read);
        ASSERT_NE(message, nullptr) << c.message;
        EXPECT_EQ(*message, c.message);
    }
}

TEST(BatchRow, TypesTheCellsAsTheCommandLineWouldGiveThem) {
    const BatchHeader names = header(kNames);
    struct Case {
        Fields fields;
        std::string frequency;
        std::string payments;
        std::optional<std::string> days;
        bool secured;
    };
    const Case cases[] = {
        // An empty frequency is monthly, or "Actual Days" for 1 payment.
        {{"", "888.49", "", "10000", "12", "", ""}, "Monthly", "12", std::nullopt, false},
        {{"", "1100", "", "1000", "1", "45", "yes"}, "Actual Days", "1", "45", true},
        // Actual days with the payments left empty: one payment.
        {{"", "1100", "actual-days", "1000", "", "45", "TRUE"}, "Actual Days", "1", "45", true},
        {{"", "50", "every-two-weeks", "1000", "26", "20", "0"},
         "Every two weeks",
         "26",
         "20",
         false},
        // One payment with a periodic frequency: the days are typed so that leaving them asks
        // the single-payment question (empty: the frequency's own days).
        {{"", "1100", "weekly", "1000", "1", "", "No"}, "Weekly", "1", "", false},
    };
    for (const Case& c : cases) {
        const std::variant<BatchRow, std::string> read = ReadBatchRow(names, c.fields);
        ASSERT_TRUE(std::holds_alternative<BatchRow>(read)) << refusalOf(read);
        const BatchRow& row = std::get<BatchRow>(read);
        EXPECT_EQ(row.request.amountFinanced, c.fields[3]);
        EXPECT_EQ(row.request.payment, c.fields[1]);
        EXPECT_EQ(row.request.payments, c.payments);
        EXPECT_EQ(row.request.frequencyListText, c.frequency);
        EXPECT_EQ(row.request.firstPeriodDays, c.days) << c.fields[2];
        EXPECT_FALSE(row.request.firstPayment.has_value());
        EXPECT_EQ(row.request.disclosure.securedByDwelling, c.secured) << c.fields[6];
        EXPECT_TRUE(row.request.answerPreselected);
        EXPECT_EQ(row.request.naming, ValueNaming::Column);
    }
}

TEST(BatchRow, RefusesARowWithTheMessageNamingItsColumn) {
    const BatchHeader names = header(kNames);
    const struct {
        Fields fields;
        std::string message;
    } cases[] = {
        {{"", "100", "", "1000", "12", ""}, "the row has 6 fields where the header has 7"},
        {{"", "100", "", "1000", "12", "", "", "extra"},
         "the row has 8 fields where the header has 7"},
        {{"", "100", "fortnightly", "1000", "12", "", ""},
         "frequency \"fortnightly\" must be one of monthly, weekly, every-two-weeks, "
         "every-four-weeks, actual-days"},
        {{"", "100", "Monthly", "1000", "12", "", ""},
         "frequency \"Monthly\" must be one of monthly, weekly, every-two-weeks, "
         "every-four-weeks, actual-days"},
        {{"", "100", "actual-days", "1000", "3", "", ""},
         "frequency actual-days is a single payment: payments must be 1 or empty (not \"3\")"},
        {{"", "100", "every-four-weeks", "1000", "1", "", ""},
         "payments 1 is a single-payment loan: its frequency is actual-days (write actual-days "
         "or leave the frequency empty)"},
        {{"", "100", "", "1000", "12", "", "maybe"},
         "secured_by_dwelling \"maybe\" must be true, false, yes, no, 1 or 0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(refusalOf(ReadBatchRow(names, c.fields)), c.message);
    }
}

TEST(BatchRow, ReadsTheDisclosedFiguresThroughTheDisclosureFields) {
    const BatchHeader names = header({"amount_financed", "payment", "payments", "disclosed_apr",
                                      "disclosed_finance_charge", "secured_by_dwelling"});
    const struct {
        std::string apr;
        std::string financeCharge;
        std::string secured;
        std::string aprLeft; // as the field leaves it
        std::string chargeLeft;
        bool securedRead;
    } cases[] = {
        {"11.00", "661.88", "", "11.00", "       661.88", false},
        {" 9.875% ", "$1,234.5", "TRUE", "9.875", "     1,234.50", true},
        // Empty or blank: nothing disclosed; secured alone is kept, though it judges nothing.
        {"", "  ", "1", "", "", true},
    };
    for (const auto& c : cases) {
        const std::variant<BatchRow, std::string> read =
            ReadBatchRow(names, Fields{"1000", "100", "12", c.apr, c.financeCharge, c.secured});
        ASSERT_TRUE(std::holds_alternative<BatchRow>(read)) << refusalOf(read);
        const til::DisclosureCheckEntries& disclosure = std::get<BatchRow>(read).request.disclosure;
        EXPECT_EQ(disclosure.apr, c.aprLeft) << c.apr;
        EXPECT_EQ(disclosure.financeCharge, c.chargeLeft) << c.financeCharge;
        EXPECT_EQ(disclosure.securedByDwelling, c.securedRead) << c.secured;
    }

    const struct {
        std::string apr;
        std::string financeCharge;
        std::string message;
    } refused[] = {
        {"eleven", "",
         "disclosed_apr \"eleven\": The text you have entered in this cell does not "
         "seem to be a valid annual percentage rate (in percent, such as 11.00).\nYou "
         "may not proceed without fixing it."},
        {"-1", "",
         "disclosed_apr \"-1\": The text you have entered in this cell does not seem to "
         "be a valid annual percentage rate (in percent, such as 11.00).\nYou may not "
         "proceed without fixing it."},
        {"11", "1.2.3",
         "disclosed_finance_charge \"1.2.3\": The text you have entered in this "
         "cell does not seem to be a valid dollar amount.\nYou may not proceed "
         "without fixing it."},
    };
    for (const auto& c : refused) {
        EXPECT_EQ(
            refusalOf(ReadBatchRow(names, Fields{"1000", "100", "12", c.apr, c.financeCharge, ""})),
            c.message);
    }
}

} // namespace
} // namespace ravelle::cli
