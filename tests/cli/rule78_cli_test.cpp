// ravelle-cli rule78 through the real binary: the JSON of a worked case, rejections, dates that
// are not dates, and usage errors with their exit statuses.
#include "cli_runner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ravelle::cli::testing {
namespace {

TEST(Rule78Cli, WorkedCaseAsJson) {
    const CliRun run = RunCli({"rule78", "--finance-charge", "1500", "--begin", "1/15/99",
                               "--refund", "7/20/2000", "--end", "Jan 15 2002", "--json"});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, R"({
  "begin": "Jan-15-1999",
  "refund": "Jul-20-2000",
  "end": "Jan-15-2002",
  "loan_days": 1096,
  "earned_days": 552,
  "refund_days": 544,
  "loan_months": 36,
  "earned_months": 18,
  "refund_months": 18,
  "numerator": 171,
  "denominator": 666,
  "fraction": 0.25675675675675674,
  "fraction_text": ".2568",
  "captions": [
    "Amount of charge for\r\n36 months",
    "Amount\r\nearned for\r\n18 months",
    "Refund\r\ndue for\r\n18 months"
  ],
  "charges": [
    {
      "name": "finance_charge",
      "amount": "1,500.00",
      "earned": "1,114.86",
      "refund": "385.14",
      "amount_value": 1500,
      "earned_value": 1114.86,
      "refund_value": 385.14
    },
    {
      "name": "other_charge_1",
      "amount": ".00",
      "earned": ".00",
      "refund": ".00",
      "amount_value": 0,
      "earned_value": 0,
      "refund_value": 0
    },
    {
      "name": "other_charge_2",
      "amount": ".00",
      "earned": ".00",
      "refund": ".00",
      "amount_value": 0,
      "earned_value": 0,
      "refund_value": 0
    }
  ]
}
)");
}

TEST(Rule78Cli, AmountsAsTheBoxesReadThemAndTodayForYearlessDates) {
    const CliRun run = RunCli({"rule78", "--other-charge-2", "$1,234.565", "--begin", "1 16",
                               "--refund", "16-Jul-35", "--end", "2036-01-16", "--today",
                               "06-30-2035", "--rounding", "always-up", "--json"});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_NE(run.out.find(R"("begin": "Jan-16-2035")"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(R"("refund": "Jul-16-2035")"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(R"("earned_months": 7)"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(R"("amount": "1,234.57")"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(R"("amount_value": 1234.57)"), std::string::npos) << run.out;
}

// Half of 123.45 is 61.725: the refund rounds up to 61.73 and the earned part is the rest, in
// the table and in the JSON alike.
TEST(Rule78Cli, EarnedAndRefundAddUpToTheCharge) {
    const std::vector<std::string> loan = {"rule78",   "--finance-charge", "123.45",   "--begin",
                                           "1/1/2000", "--refund",         "2/1/2000", "--end",
                                           "4/1/2000"};
    const CliRun table = RunCli(loan);
    EXPECT_EQ(table.exitStatus, 0) << table.err;
    EXPECT_NE(table.out.find("Finance Charge            123.45           61.72           61.73"),
              std::string::npos)
        << table.out;

    std::vector<std::string> asJson = loan;
    asJson.push_back("--json");
    const CliRun json = RunCli(asJson);
    EXPECT_EQ(json.exitStatus, 0) << json.err;
    for (const char* piece :
         {R"("amount": "123.45",)", R"("earned": "61.72",)", R"("refund": "61.73",)",
          R"("amount_value": 123.45,)", R"("earned_value": 61.72,)", R"("refund_value": 61.73)"}) {
        EXPECT_NE(json.out.find(piece), std::string::npos) << piece << "\n" << json.out;
    }
}

// A refund period of no months, and of -1 month when always rounding up: the counts keep their
// sign, the numerator and the fraction are 0, and every refund shows .00.
TEST(Rule78Cli, NoMonthsLeftToRefund) {
    for (const char* rounding : {"half-up", "always-up"}) {
        const CliRun run = RunCli({"rule78", "--finance-charge", "1200", "--other-charge-1", ".5",
                                   "--begin", "1/1/2000", "--refund", "12/20/2000", "--end",
                                   "1/1/2001", "--rounding", rounding, "--json"});
        EXPECT_EQ(run.exitStatus, 0) << run.err;
        const bool alwaysUp = std::string(rounding) == "always-up";
        const char* expected[] = {
            alwaysUp ? R"("earned_months": 13,)" : R"("earned_months": 12,)",
            alwaysUp ? R"("refund_months": -1,)" : R"("refund_months": 0,)",
            alwaysUp ? R"("Refund\r\ndue for\r\n-1 months")" : R"("Refund\r\ndue for\r\n0 months")",
            R"("numerator": 0,)",
            R"("denominator": 78,)",
            R"("fraction": 0,)",
            R"("fraction_text": ".",)",
            R"("earned": "1,200.00",)",
            R"("earned": ".50",)",
            R"("refund": ".00",)",
            R"("refund_value": 0)",
        };
        for (const char* piece : expected) {
            EXPECT_NE(run.out.find(piece), std::string::npos) << rounding << ": " << piece << "\n"
                                                              << run.out;
        }
    }
}

TEST(Rule78Cli, RefusalsExitWithTwo) {
    struct Case {
        std::vector<std::string> arguments;
        const char* out;
        const char* err;
    };
    const Case cases[] = {
        {{"rule78", "--begin", "1/15/99", "--refund", "1/15/99", "--end", "1/15/02", "--json"},
         "{\n  \"rejected\": true,\n  \"message\": \"Refund Date can't be "
         "earlier than Begin "
         "Date\",\n  \"focus\": 1\n}\n",
         ""},
        {{"rule78", "--begin", "1/15/99", "--refund", "7/20/00", "--json"},
         "{\n  \"rejected\": true,\n  \"message\": \"There seems to be a missing "
         "date here "
         "somewhere.  All dates must be valid in order to do a calculation.\",\n "
         " \"focus\": "
         "0\n}\n",
         ""},
        {{"rule78", "--begin", "1/15/99", "--refund", "1/15/02", "--end", "1/15/02"},
         "",
         "Refund Date is same as End Date.  There is no refund due.\n"},
        {{"rule78", "--begin", "1/15/99", "--refund", "2/30/99", "--end", "1/15/02", "--json"},
         "",
         "The date (2/30/99 is not a valid date\n"},
        {{"rule78", "--end", "13/1/99"}, "", "The date (13/1/99 is not a valid date\n"},
        {{"rule78", "--finance-charge", "1.2.3"},
         "",
         "--finance-charge \"1.2.3\": The text you have entered in this cell "
         "does not seem to be "
         "a valid dollar amount.\nYou may not proceed without fixing it.\n"},
    };
    for (const Case& c : cases) {
        const CliRun run = RunCli(c.arguments);
        EXPECT_EQ(run.exitStatus, 2) << c.arguments.back();
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
    }
}

TEST(Rule78Cli, UsageErrorsExitWithOne) {
    struct Case {
        std::vector<std::string> arguments;
        const char* err;
    };
    const Case cases[] = {
        {{"rule78", "--rounding", "sideways"},
         "ravelle-cli rule78: --rounding must be one of half-up, always-up (not "
         "\"sideways\")\n"},
        {{"rule78", "--today", "1/1/2002"},
         "ravelle-cli rule78: --today must be a date written MM-DD-YYYY (not "
         "\"1/1/2002\")\n"},
        {{"rule78", "--today", "02-30-2002"},
         "ravelle-cli rule78: --today must be a date written MM-DD-YYYY (not "
         "\"02-30-2002\")\n"},
        {{"rule78", "--begin"}, "ravelle-cli rule78: --begin needs a value\n"},
        {{"rule78", "--begin", "1/1/99", "--begin", "1/2/99"},
         "ravelle-cli rule78: --begin is given more than once\n"},
        {{"rule78", "--refund-date", "1/1/99"},
         "ravelle-cli rule78: unknown option --refund-date\n"},
    };
    for (const Case& c : cases) {
        const CliRun run = RunCli(c.arguments);
        EXPECT_EQ(run.exitStatus, 1) << c.arguments.back();
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.err);
    }
    const CliRun help = RunCli({"rule78", "--help"});
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_NE(help.out.find("--rounding half-up|always-up"), std::string::npos) << help.out;
}

} // namespace
} // namespace ravelle::cli::testing
