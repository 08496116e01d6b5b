// ravelle-cli apr with the exact APR of Appendix J beside the stepped one and the verdicts on
// disclosed figures, through the real binary: the fields of the JSON object, the same verdicts as
// "ravelle-cli irregular" gives for the same loan by its dates, the result block, and the
// disclosure options that must be refused with the field's message.
#include "cli_runner.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <stdlib.h>
#include <unistd.h>

namespace ravelle::cli::testing {
namespace {

using nlohmann::json;
using Args = std::vector<std::string>;

const Args kLoan45Days = {"apr",    "--amount-financed",   "10000", "--payments", "12", "--payment",
                          "888.49", "--first-period-days", "45"};

// 1,502.50 in 129 weekly payments of 17.30, the first after 388 days.
const Args kWeekly388Days = {"apr",    "--amount-financed",   "1502.50", "--payments",
                             "129",    "--payment",           "17.30",   "--frequency",
                             "weekly", "--first-period-days", "388"};

Args with(Args args, const Args& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

json jsonOf(const CliRun& run) {
    try {
        return json::parse(run.out);
    } catch (const json::exception& error) {
        ADD_FAILURE() << error.what() << "\nstdout: " << run.out << "\nstderr: " << run.err;
        return json::object();
    }
}

TEST(AprDisclosureCli, TheFortyFiveDayLoanJudgedAgainstItsExactApr) {
    const CliRun run =
        RunCli(with(kLoan45Days, {"--disclosed-apr", "11.00", "--disclosed-finance-charge",
                                  "661.88", "--json"}));
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const json result = jsonOf(run);
    EXPECT_EQ(result["apr_4"], "11.1231%") << "the stepped APR stays as it was";
    EXPECT_EQ(result["exact_apr_4"], "11.1232%");
    EXPECT_NEAR(result["exact_apr"].get<double>(), 11.1232, 0.00005);
    EXPECT_TRUE(result["exact_apr_warning"].is_null());
    EXPECT_TRUE(result["exact_apr_refusal"].is_null());

    const json& apr = result["verdicts"]["apr"];
    EXPECT_EQ(apr["accurate"], true);
    EXPECT_EQ(apr["rule"], "12 CFR 1026.22(a)(2)");
    EXPECT_EQ(apr["tolerance"], 0.125);
    EXPECT_EQ(apr["direction"], "understated");
    EXPECT_NEAR(apr["difference"].get<double>(), 0.1232, 0.00005);
    EXPECT_EQ(apr["sentence"], "The disclosed APR of 11.00% is understated by 0.1232 point; 12 CFR "
                               "1026.22(a)(2) allows 0.125 point: accurate.");
    const json& charge = result["verdicts"]["finance_charge"];
    EXPECT_EQ(charge["accurate"], true);
    EXPECT_EQ(charge["rule"], "12 CFR 1026.18(d)(2)");
    EXPECT_EQ(charge["direction"], "exact");
    EXPECT_EQ(charge["difference"], 0);
    EXPECT_EQ(charge["tolerance"], 10);
}

// The same loan by its dates: the advance on December 17, the first payment on February 1 (a
// month back to January 1, then 15 days: t = 1, f = 0.5), then monthly. "irregular" must give
// the same exact APR and verdict objects as "apr".
TEST(AprDisclosureCli, TheSameVerdictsAsTheIrregularCommand) {
    char name[] = "/tmp/ravelle-apr-disclosure-XXXXXX";
    const int descriptor = mkstemp(name);
    ASSERT_GE(descriptor, 0);
    close(descriptor);
    std::ofstream(name) << R"({"advances": [{"date": "2025-12-17", "amount": "10000.00"}],
        "payments": [{"date": "2026-02-01", "amount": "888.49", "count": 12,
                      "frequency": "monthly"}],
        "disclosed": {"apr": "11.25", "finance_charge": "650.00"}})";
    const CliRun irregular = RunCli({"irregular", "--input", name, "--json"});
    std::remove(name);
    const CliRun apr =
        RunCli(with(kLoan45Days, {"--disclosed-apr", "11.25", "--disclosed-finance-charge",
                                  "650.00", "--json"}));
    ASSERT_EQ(irregular.exitStatus, 0) << irregular.err;
    ASSERT_EQ(apr.exitStatus, 0) << apr.err;
    const json byDates = jsonOf(irregular);
    const json byTerms = jsonOf(apr);
    EXPECT_EQ(byDates["apr_4"], byTerms["exact_apr_4"]);
    EXPECT_EQ(byDates["verdicts"], byTerms["verdicts"]) << byTerms["verdicts"].dump(2);
    EXPECT_EQ(byTerms["verdicts"]["apr"]["accurate"], false);
    EXPECT_EQ(byTerms["verdicts"]["finance_charge"]["accurate"], false);
}

TEST(AprDisclosureCli, TheLongWeeklyFirstPeriodIsFlagged) {
    const CliRun run = RunCli(with(kWeekly388Days, {"--json"}));
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const json result = jsonOf(run);
    EXPECT_EQ(result["apr_4"], "17.3508%");
    EXPECT_EQ(result["exact_apr_4"], "17.5999%");
    EXPECT_EQ(result["exact_apr_warning"],
              "The stepped APR of 17.3508% differs from the exact 17.5999% by 0.2491 point.");
    EXPECT_FALSE(result.contains("verdicts")) << "nothing was disclosed";
}

TEST(AprDisclosureCli, TheResultBlockShowsTheExactAprAndTheVerdicts) {
    const CliRun run = RunCli(
        with(kWeekly388Days, {"--disclosed-finance-charge", "$629.20", "--secured-by-dwelling"}));
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const std::string expectedTail =
        "Exact APR                 17.5999%\n"
        "The stepped APR of 17.3508% differs from the exact 17.5999% by 0.2491 point.\n"
        "\n"
        "The disclosed finance charge of $629.20 is understated by $100.00; 12 CFR 1026.18(d)(1) "
        "allows an understatement of up to $100.00: accurate.\n";
    ASSERT_GE(run.out.size(), expectedTail.size()) << run.out;
    EXPECT_EQ(run.out.substr(run.out.size() - expectedTail.size()), expectedTail) << run.out;
}

TEST(AprDisclosureCli, NoExactAprWithoutASteppedResult) {
    // Payments that exactly repay the loan: the zero-interest message, no APR, nothing judged.
    const CliRun run = RunCli({"apr", "--amount-financed", "1200", "--payments", "12", "--payment",
                               "100", "--disclosed-apr", "1", "--json"});
    EXPECT_EQ(run.exitStatus, 2) << run.out;
    const json result = jsonOf(run);
    EXPECT_TRUE(result["exact_apr"].is_null());
    EXPECT_EQ(result["exact_apr_4"], "");
    EXPECT_TRUE(result["verdicts"].is_null());
}

TEST(AprDisclosureCli, RefusedDisclosureOptions) {
    struct Case {
        Args more;
        const char* message;
    };
    const Case cases[] = {
        {{"--disclosed-apr", "11,5"},
         "--disclosed-apr \"11,5\": The text you have entered in this cell does not seem to be a "
         "valid annual percentage rate (in percent, such as 11.00).\nYou may not proceed without "
         "fixing it."},
        {{"--disclosed-apr", "-11"}, "--disclosed-apr \"-11\": The text"},
        {{"--disclosed-apr", "200000"}, "--disclosed-apr \"200000\": The text"},
        {{"--disclosed-apr", " "}, "--disclosed-apr is empty"},
        {{"--disclosed-finance-charge", "1.2.3"},
         "--disclosed-finance-charge \"1.2.3\": The text you have entered in this cell does not "
         "seem to be a valid dollar amount.\nYou may not proceed without fixing it."},
        {{"--secured-by-dwelling"},
         "--secured-by-dwelling goes with --disclosed-apr or --disclosed-finance-charge"},
        {{"--secured-by-dwelling", "yes"}, "unexpected argument \"yes\""},
    };
    for (const Case& c : cases) {
        const CliRun run = RunCli(with(kLoan45Days, c.more));
        EXPECT_EQ(run.exitStatus, 1) << c.more[0];
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "") << c.more[0];
    }
}

TEST(AprDisclosureCli, AcceptedFormsOfTheDisclosedFigures) {
    struct Case {
        const char* apr;
        const char* charge;
        const char* aprSentenceStart;
        const char* chargeSentenceStart;
    };
    const Case cases[] = {
        {"11.125%", "$661.875", "The disclosed APR of 11.125% is",
         "The disclosed finance charge "
         "of $661.88 is exact"},
        {" 11 ", "1,000", "The disclosed APR of 11.00% is",
         "The disclosed finance charge of $1,000.00 is overstated by $338.12"},
        {".5", "0", "The disclosed APR of 0.50% is",
         "The disclosed finance charge of $0.00 is "
         "understated by $661.88"},
    };
    for (const Case& c : cases) {
        const CliRun run =
            RunCli(with(kLoan45Days, {"--disclosed-apr", c.apr, "--disclosed-finance-charge",
                                      c.charge, "--json"}));
        ASSERT_EQ(run.exitStatus, 0) << run.err;
        const json result = jsonOf(run);
        const std::string apr = result["verdicts"]["apr"]["sentence"];
        const std::string charge = result["verdicts"]["finance_charge"]["sentence"];
        EXPECT_EQ(apr.rfind(c.aprSentenceStart, 0), 0u) << apr;
        EXPECT_EQ(charge.rfind(c.chargeSentenceStart, 0), 0u) << charge;
    }
}

TEST(AprDisclosureCli, HelpListsTheDisclosureOptions) {
    const CliRun run = RunCli({"apr", "--help"});
    EXPECT_EQ(run.exitStatus, 0);
    for (const char* option :
         {"--disclosed-apr", "--disclosed-finance-charge", "--secured-by-dwelling"}) {
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
    }
}

} // namespace
} // namespace ravelle::cli::testing
