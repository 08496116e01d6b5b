// ravelle-cli apr through the real binary: the JSON result, the result block, the exit statuses
// and the bad input that must end with a clear message, never a crash.
#include "cli_runner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ravelle::cli::testing {
namespace {

using Args = std::vector<std::string>;

const Args kLoan45Days = {"apr",    "--amount-financed",   "10000", "--payments", "12", "--payment",
                          "888.49", "--first-period-days", "45"};

Args with(Args args, const Args& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(AprCli, JsonOfTheFortyFiveDayLoan) {
    const CliRun run = RunCli(with(kLoan45Days, {"--json"}));

    EXPECT_EQ(run.exitStatus, 0) << run.err;
    const std::string expected = R"({
  "amount_financed": "10,000.00",
  "finance_charge": "661.88",
  "total_of_payments": "10,661.88",
  "regular_payment": "888.49",
  "number_of_payments": "12",
  "apr_2": "11.12%",
  "apr_3": "11.123%",
  "apr_4": "11.1231%",
  "test_number": "10,000.001",
  "passes": 1752,
)";
    EXPECT_EQ(run.out.substr(0, expected.size()), expected) << run.out;
    EXPECT_TRUE(contains(run.out, "\"return_code\": 0,\n  \"messages\": []\n}\n")) << run.out;
    EXPECT_TRUE(contains(run.out, "\"apr\": 11.1231")) << run.out;
}

TEST(AprCli, ResultBlockForAPerson) {
    const CliRun run = RunCli(kLoan45Days);

    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_TRUE(contains(run.out, "Amount Financed          10,000.00\n")) << run.out;
    EXPECT_TRUE(contains(run.out, "APR =                       11.12%\n")) << run.out;
    EXPECT_TRUE(contains(run.out, "                          11.1231%\n")) << run.out;
    EXPECT_TRUE(contains(run.out, "Test number             10,000.001\n")) << run.out;
}

TEST(AprCli, QuestionsAreAnsweredAsToldAndListedWithTheirTexts) {
    const Args tenTimes = {"apr", "--amount-financed", "1000", "--payments",
                           "12",  "--payment",         "1000", "--json"};
    const CliRun no = RunCli(with(tenTimes, {"--answer", "no"}));
    EXPECT_EQ(no.exitStatus, 2);
    EXPECT_TRUE(contains(no.out, R"("title": "Sorry but . . .",
      "text": "The numbers you have entered indicate that the total of payments will be more than 5 times the amount of loan you have described.  This may be beyond the capabilities of this program.\r\rDo you want proceed and see what the program comes up with?",
      "style": 308,
      "answer": 7)"))
        << no.out;
    EXPECT_TRUE(contains(no.out, "\"return_code\": 2")) << no.out;
    EXPECT_TRUE(contains(no.out, "\"apr\": null")) << no.out;

    const CliRun yes = RunCli(tenTimes);
    EXPECT_EQ(yes.exitStatus, 0);
    EXPECT_TRUE(contains(yes.out, "\"answer\": 6")) << yes.out;
}

TEST(AprCli, ActualDaysFromASinglePayment) {
    const CliRun run = RunCli({"apr", "--amount-financed", "1,000", "--payments", "1", "--payment",
                               "$1,100.00", "--first-period-days", "45", "--json"});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_TRUE(contains(run.out, "\"apr_4\": \"81.1112%\"")) << run.out;
    EXPECT_TRUE(contains(run.out, "\"number_of_payments\": \"1\"")) << run.out;
}

TEST(AprCli, AmountsAreReadAsTheEntryFieldsReadThem) {
    const CliRun run = RunCli({"apr", "--amount-financed", "$1,234.567", "--payments", "12",
                               "--payment", "120", "--json"});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_TRUE(contains(run.out, "\"amount_financed\": \"1,234.57\"")) << run.out;
    EXPECT_TRUE(contains(run.out, "\"finance_charge\": \"205.43\"")) << run.out;
}

TEST(AprCli, TheSearchSettingsReachTheEngine) {
    const CliRun run = RunCli(with(kLoan45Days, {"--speed", "x8", "--json"}));
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_TRUE(contains(run.out, "\"passes\": 196")) << run.out;
    EXPECT_TRUE(contains(run.out, "\"apr_4\": \"11.1231%\"")) << run.out;
}

struct BadInput {
    const char* name;
    Args args;
    int exitStatus;
    const char* message; // part of stderr (usage errors) or of stdout (refusals)
};

void PrintTo(const BadInput& bad, std::ostream* out) {
    *out << bad.name;
}

class AprCliBadInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(AprCliBadInput, EndsWithAClearMessage) {
    const CliRun run = RunCli(GetParam().args);
    EXPECT_EQ(run.exitStatus, GetParam().exitStatus) << run.out << run.err;
    const std::string& where = GetParam().exitStatus == 1 ? run.err : run.out;
    EXPECT_TRUE(contains(where, GetParam().message))
        << "stdout: " << run.out << "\nstderr: " << run.err;
}

Args loan(const std::string& amount, const std::string& payments, const std::string& payment,
          const Args& more = {}) {
    return with({"apr", "--amount-financed", amount, "--payments", payments, "--payment", payment},
                more);
}

INSTANTIATE_TEST_SUITE_P(
    AprCli, AprCliBadInput,
    ::testing::Values(
        BadInput{"EmptyAmount", loan("", "12", "100", {"--json"}), 2,
                 "You must specify the Amount Financed."},
        BadInput{"NegativeAmount", loan("-5", "12", "100"), 1, "--amount-financed"},
        BadInput{"ThirteenDigits", loan("1234567890123", "12", "100"), 2, "will not pay the loan"},
        BadInput{"FourteenCharacters", loan("12345678901234", "12", "100"), 1, "--amount-financed"},
        BadInput{"NotANumber", loan("abc", "12", "100"), 1, "--amount-financed"},
        BadInput{"NaN", loan("1000", "12", "nan"), 1, "--payment"},
        BadInput{"Infinity", loan("inf", "12", "100"), 1, "--amount-financed"},
        BadInput{"TwoPoints", loan("1.2.3", "12", "100"), 1,
                 "does not seem to be a valid dollar amount"},
        BadInput{"ZeroPayments", loan("1000", "0", "100"), 2,
                 "You must specify the Number of Payments."},
        BadInput{"ZeroPayment", loan("1000", "12", "0"), 2,
                 "You must specify the amount of the Most Common Payment."},
        BadInput{"PaymentsShort", loan("1000", "12", "80"), 2, "will not pay the loan"},
        BadInput{"ThousandPayments", loan("1000", "1000", "100"), 1,
                 "Maximum value for this entry: 999"},
        BadInput{"ZeroDaysTakeTheDefault", loan("1000", "12", "100", {"--first-period-days", "0"}),
                 0, "Test number"},
        BadInput{"NineHundredNinetyNineDays",
                 loan("1000", "12", "100", {"--first-period-days", "999"}), 0, "Test number"},
        BadInput{"ThousandDays", loan("1000", "12", "100", {"--first-period-days", "1000"}), 1,
                 "Maximum value for this entry: 999"},
        BadInput{"ActualDaysWithZeroDays", loan("1000", "1", "1100", {"--first-period-days", "0"}),
                 2, "does not seem to have a logical solution"},
        BadInput{"OnePaymentWithAMonthlyFrequency",
                 loan("1000", "1", "1100", {"--frequency", "monthly"}), 1,
                 "--payments 1 is a single-payment loan"},
        BadInput{"ActualDaysWithTwelvePayments",
                 loan("1000", "12", "100", {"--frequency", "actual-days"}), 1,
                 "--frequency actual-days is a single payment"},
        BadInput{"IrregularPaymentOfASinglePaymentLoan",
                 loan("1000", "1", "1100", {"--final-payment", "50"}), 1,
                 "--first-payment and --final-payment need at least 2 payments"},
        BadInput{"UnknownFrequency", loan("1000", "12", "100", {"--frequency", "daily"}), 1,
                 "--frequency must be one of"},
        BadInput{"UnknownOption", loan("1000", "12", "100", {"--rate", "5"}), 1,
                 "unknown option --rate"},
        BadInput{"MissingPayment",
                 {"apr", "--amount-financed", "1000", "--payments", "12"},
                 1,
                 "--payment is required"},
        BadInput{"OptionWithoutValue",
                 {"apr", "--amount-financed"},
                 1,
                 "--amount-financed needs a value"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AprCli, HelpListsEveryOption) {
    const CliRun run = RunCli({"apr", "--help"});
    EXPECT_EQ(run.exitStatus, 0);
    for (const char* option : {"--amount-financed", "--payments", "--payment", "--frequency",
                               "--first-period-days", "--first-payment", "--final-payment",
                               "--perseverance", "--speed", "--answer", "--json"}) {
        EXPECT_TRUE(contains(run.out, option)) << option;
    }
}

TEST(Cli, UnknownCommandIsAUsageError) {
    const CliRun run = RunCli({"interest"});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_TRUE(contains(run.err, "unknown command \"interest\"")) << run.err;
    EXPECT_EQ(RunCli({}).exitStatus, 1);
}

} // namespace
} // namespace ravelle::cli::testing
