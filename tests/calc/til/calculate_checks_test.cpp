// The checks and questions of Calculate: their texts, styles and titles, their order, what the
// answers lead to, and the screen operations of a whole run.
#include "calc/til/til_calculate.h"
#include "loan_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace ravelle::til::testing {
namespace {

const char* const kWillNotPay = "The numbers you have entered will not pay the loan you have "
                                "described. \r\rPlease double check your numbers.";
const char* const kMoreThanFiveTimes =
    "The numbers you have entered indicate that the total of payments will be more than 5 times "
    "the amount of loan you have described.  This may be beyond the capabilities of this "
    "program.\r\rDo you want proceed and see what the program comes up with?";
const char* const kExactlyPay =
    "The numbers you entered will exactly pay the loan you have described. \r\rBut the Finance "
    "Charge will be zero - and the accuracy of this program at zero interest is somewhat "
    "questionable.\r\n\r\nDo you want proceed and see what the program comes up with?";
const char* const kZeroInterest = "This appears to be a Zero Interest Rate situation.\r\n\r\n"
                                  "Please check the numbers you have entered to be sure they are "
                                  "what you want.";

class CalculateChecks : public ::testing::Test {
protected:
    TilLoan loan;
    ScriptedTilHost host{loan};

    void run(const LoanCase& entry) {
        EnterLoan(loan, host, entry);
        Calculate(loan, host);
    }
    void expectShown(std::size_t index, int style, const std::string& title,
                     const std::string& text, std::optional<int> answer) {
        ASSERT_GT(host.shown.size(), index);
        const ShownMessage& shown = host.shown[index];
        EXPECT_EQ(shown.style, style);
        EXPECT_EQ(shown.title, title);
        EXPECT_EQ(shown.text, text);
        EXPECT_EQ(shown.answer, answer);
    }
    void expectResultsEmpty() {
        for (int field = 0; field < kResultFieldCount; ++field) {
            EXPECT_EQ(host.ResultText(static_cast<ResultField>(field)), "")
                << ResultFieldName(static_cast<ResultField>(field));
        }
    }
};

TEST_F(CalculateChecks, PaymentsShortOfTheAmountFinancedAreRefused) {
    run({.amountFinanced = 10000, .payments = 12, .payment = 800, .days = 30});

    ASSERT_EQ(host.shown.size(), 1u);
    expectShown(0, 64, "Sorry but . . .", kWillNotPay, std::nullopt);
    EXPECT_EQ(loan.ReturnCode, 2);
    EXPECT_EQ(host.log.back(), "focus:TextAmountFinanced");
    expectResultsEmpty();
}

TEST_F(CalculateChecks, TenTimesTheAmountFinancedIsTheBoundaryOfTheQuestion) {
    // 8 x 1,000 + 1,000 + 1,000 = 10 x 1,000: no question.
    run({.amountFinanced = 1000, .payments = 10, .payment = 1000, .days = 30});
    for (const ShownMessage& shown : host.shown) {
        EXPECT_NE(shown.text, kMoreThanFiveTimes);
    }

    TilLoan other;
    ScriptedTilHost otherHost(other);
    EnterLoan(other, otherHost,
              {.amountFinanced = 1000,
               .payments = 10,
               .payment = 1000,
               .days = 30,
               .finalPayment = 1000.01});
    otherHost.answers = {kAnswerNo};
    Calculate(other, otherHost);
    ASSERT_EQ(otherHost.shown.size(), 1u);
    EXPECT_EQ(otherHost.shown[0].style, 308);
    EXPECT_EQ(otherHost.shown[0].title, "Sorry but . . .");
    EXPECT_EQ(otherHost.shown[0].text, kMoreThanFiveTimes);
}

TEST_F(CalculateChecks, NoToTheTenTimesQuestionEndsTheCalculation) {
    host.answers = {kAnswerNo};
    run({.amountFinanced = 1000, .payments = 12, .payment = 1000, .days = 30});

    ASSERT_EQ(host.shown.size(), 1u);
    expectShown(0, 308, "Sorry but . . .", kMoreThanFiveTimes, kAnswerNo);
    EXPECT_EQ(loan.ReturnCode, 2);
    const std::vector<std::string> tail(host.log.end() - 2, host.log.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"focus:TextAmountFinanced", "pump"}));
    expectResultsEmpty();
}

TEST_F(CalculateChecks, YesToTheTenTimesQuestionCalculates) {
    host.answers = {kAnswerYes};
    run({.amountFinanced = 1000, .payments = 12, .payment = 1000, .days = 30});

    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(loan.ReturnCode, 0);
    EXPECT_FALSE(host.ResultText(ResultField::APR_2).empty());
}

TEST_F(CalculateChecks, TwoPaymentsThatRepayTheLoanAskWhetherTheMostCommonPaymentIsMeant) {
    host.answers = {kAnswerNo};
    run({.amountFinanced = 1000,
         .payments = 2,
         .payment = 150.5,
         .days = 30,
         .firstPayment = 600,
         .finalPayment = 500});

    ASSERT_EQ(host.shown.size(), 1u);
    expectShown(0, 308, "Sorry but . . .",
                "The numbers you have entered indicate that the \"Most Common Payment\" is "
                "irrelevant because the total of the specified First Irregular Payment and the "
                "specified Last Irregular Payment will pay the loan in full.\r\rWith only two "
                "payments, there is no way to account for your specified \"Most Common "
                "Payment\" of $150.5.  Therefore, it will be disregarded.\r\rIs this what you "
                "intended?",
                kAnswerNo);
    EXPECT_EQ(loan.ReturnCode, 2);
    expectResultsEmpty();
}

TEST_F(CalculateChecks, AmountFinancedZeroAsksTheTenTimesQuestionBeforeTheMissingEntry) {
    host.answers = {kAnswerYes};
    run({.amountFinanced = 0, .payments = 12, .payment = 100, .days = 30});

    ASSERT_EQ(host.shown.size(), 2u);
    expectShown(0, 308, "Sorry but . . .", kMoreThanFiveTimes, kAnswerYes);
    expectShown(1, 16, "Data Entry Error Message", "You must specify the Amount Financed.",
                std::nullopt);
    EXPECT_EQ(loan.LessThanZeroProblem, -1);
    EXPECT_EQ(loan.ReturnCode, 0);
    const std::vector<std::string> tail(host.log.end() - 4, host.log.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"focus:TextAmountFinanced", "pointer:3",
                                              "standby:hide", "pump"}));
    expectResultsEmpty();
}

struct MissingEntry {
    EntryField field;
    const char* message;
    const char* focus;
};

void PrintTo(const MissingEntry& missing, std::ostream* out) {
    *out << missing.focus;
}

class MissingEntries : public CalculateChecks,
                       public ::testing::WithParamInterface<MissingEntry> {};

TEST_P(MissingEntries, TheFirstEntryAtOrBelowZeroIsNamed) {
    EnterLoan(loan, host, {.amountFinanced = 10000, .payments = 12, .payment = 888.49, .days = 30});
    host.SetEntryText(GetParam().field, "  ");
    if (GetParam().field != EntryField::TextMostCommonPayment) {
        host.SetEntryText(EntryField::TextMostCommonPayment, "-1"); // named only after the first
    }
    Calculate(loan, host);

    ASSERT_EQ(host.shown.size(), 1u);
    expectShown(0, 16, "Data Entry Error Message", GetParam().message, std::nullopt);
    EXPECT_EQ(loan.LessThanZeroProblem, -1);
    EXPECT_NE(std::find(host.log.begin(), host.log.end(), GetParam().focus), host.log.end());
    expectResultsEmpty();
}

INSTANTIATE_TEST_SUITE_P(
    CalculateChecks, MissingEntries,
    ::testing::Values(MissingEntry{EntryField::TextAmountFinanced,
                                   "You must specify the Amount Financed.",
                                   "focus:TextAmountFinanced"},
                      MissingEntry{EntryField::TextNumPayments,
                                   "You must specify the Number of Payments.",
                                   "focus:TextNumPayments"},
                      MissingEntry{EntryField::TextMostCommonPayment,
                                   "You must specify the amount of the Most Common Payment.",
                                   "focus:TextMostCommonPayment"}));

// A number of payments or a most common payment left at 0 makes the total of payments 0, which
// must not be refused as payments that will not pay the loan: the entry is named, as a missing
// amount financed is.
struct MissingCountOrPayment {
    const char* name;
    LoanCase loan;
    const char* message;
    const char* focus;
};

void PrintTo(const MissingCountOrPayment& missing, std::ostream* out) {
    *out << missing.name;
}

class MissingCountsAndPayments : public CalculateChecks,
                                 public ::testing::WithParamInterface<MissingCountOrPayment> {};

TEST_P(MissingCountsAndPayments, AreNamedBeforeThePaymentsAreWeighed) {
    run(GetParam().loan);

    ASSERT_EQ(host.shown.size(), 1u);
    expectShown(0, 16, "Data Entry Error Message", GetParam().message, std::nullopt);
    EXPECT_EQ(loan.LessThanZeroProblem, -1);
    EXPECT_EQ(loan.ReturnCode, 0);
    const std::vector<std::string> tail(host.log.end() - 4, host.log.end());
    EXPECT_EQ(tail,
              (std::vector<std::string>{GetParam().focus, "pointer:3", "standby:hide", "pump"}));
    expectResultsEmpty();
}

INSTANTIATE_TEST_SUITE_P(
    CalculateChecks, MissingCountsAndPayments,
    ::testing::Values(
        MissingCountOrPayment{"NoPayments",
                              {.amountFinanced = 1000, .payments = 0, .payment = 100, .days = 30},
                              "You must specify the Number of Payments.",
                              "focus:TextNumPayments"},
        MissingCountOrPayment{"NoPayment",
                              {.amountFinanced = 1000, .payments = 12, .payment = 0, .days = 30},
                              "You must specify the amount of the Most Common Payment.",
                              "focus:TextMostCommonPayment"},
        MissingCountOrPayment{"NoPaymentOfASinglePaymentLoan",
                              {.amountFinanced = 1000,
                               .payments = 1,
                               .payment = 0,
                               .days = 45,
                               .frequency = "Actual Days"},
                              "You must specify the amount of the Most Common Payment.",
                              "focus:TextMostCommonPayment"},
        // With the amount financed missing too, the guard names it first, as it always has.
        MissingCountOrPayment{"NoAmountAndNoPayments",
                              {.amountFinanced = 0, .payments = 0, .payment = 100, .days = 30},
                              "You must specify the Amount Financed.",
                              "focus:TextAmountFinanced"}),
    [](const auto& info) { return std::string(info.param.name); });

// However the search ends, StopButton is not left on the screen; a refused loan never shows it.
TEST_F(CalculateChecks, StopButtonIsHiddenHoweverTheSearchEnds) {
    using Log = std::vector<std::string>;
    const Log shownAndHidden = {"stop:show", "stop:hide"};
    struct Ending {
        const char* name;
        LoanCase loan;
        const char* perseverance;
        const char* speed;
        std::optional<int> stopAtProgress;
        Log stopSign; // the StopButton requests, in order
    };
    const LoanCase small = {
        .amountFinanced = 500, .payments = 6, .payment = 90, .days = 30, .finalPayment = 70};
    const Ending endings[] = {
        {"a result",
         {.amountFinanced = 10000, .payments = 12, .payment = 888.49, .days = 30},
         "2",
         "1",
         std::nullopt,
         shownAndHidden},
        // The click hides it at once, the end of the search once more.
        {"the stop sign clicked", small, "2", "1", 3, {"stop:show", "stop:hide", "stop:hide"}},
        {"the pass limit", small, "0.0001", "1", std::nullopt, shownAndHidden},
        {"every pass failing", small, "2", "fast", std::nullopt, shownAndHidden},
        {"a zero rate",
         {.amountFinanced = 1200, .payments = 12, .payment = 100, .days = 30},
         "2",
         "1",
         std::nullopt,
         shownAndHidden},
        {"the solve giving up",
         {.amountFinanced = 1000, .payments = 1, .payment = 1100, .frequency = "Actual Days"},
         "2",
         "1",
         std::nullopt,
         shownAndHidden},
        {"a refusal",
         {.amountFinanced = 10000, .payments = 12, .payment = 800, .days = 30},
         "2",
         "1",
         std::nullopt,
         {}},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        TilLoan endingLoan;
        ScriptedTilHost endingHost(endingLoan);
        EnterLoan(endingLoan, endingHost, ending.loan);
        endingHost.perseverance = ending.perseverance;
        endingHost.speed = ending.speed;
        endingHost.stopAtProgress = ending.stopAtProgress;

        Calculate(endingLoan, endingHost);

        Log stopSign;
        for (const std::string& entry : endingHost.log) {
            if (entry.starts_with("stop:")) {
                stopSign.push_back(entry);
            }
        }
        EXPECT_EQ(stopSign, ending.stopSign);
    }
}

TEST_F(CalculateChecks, PaymentsThatExactlyRepayAskAndNoEndsTheCalculation) {
    host.answers = {kAnswerNo};
    run({.amountFinanced = 1200, .payments = 12, .payment = 100, .days = 30});

    ASSERT_EQ(host.shown.size(), 1u);
    expectShown(0, 308, "Sorry but . . .", kExactlyPay, kAnswerNo);
    EXPECT_EQ(loan.ReturnCode, 2);
    const std::vector<std::string> tail(host.log.end() - 4, host.log.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"focus:TextAmountFinanced", "pump", "pointer:3",
                                              "standby:hide"}));
    expectResultsEmpty();
}

TEST_F(CalculateChecks, YesToExactRepaymentLeadsToTheZeroInterestMessage) {
    host.SetResultText(ResultField::APR_0, "9.99%");
    host.SetResultText(ResultField::APR_1, "9.990%");
    host.SetResultText(ResultField::APR_2, "9.9900%");
    host.SetResultText(ResultField::TestNumber_3, "1.000");
    host.answers = {kAnswerYes};
    run({.amountFinanced = 1200, .payments = 12, .payment = 100, .days = 30});

    ASSERT_EQ(host.shown.size(), 2u);
    expectShown(1, 0, "", kZeroInterest, std::nullopt);
    EXPECT_EQ(loan.ReturnCode, 0);
    EXPECT_EQ(host.ResultText(ResultField::Text2_1), ".00"); // a finance charge of 0
    EXPECT_EQ(host.ResultText(ResultField::Text2_2), "1,200.00");
    EXPECT_EQ(host.ResultText(ResultField::APR_0), "9.99%"); // the APR fields are untouched
    EXPECT_EQ(host.ResultText(ResultField::APR_1), "9.990%");
    EXPECT_EQ(host.ResultText(ResultField::APR_2), "9.9900%");
    EXPECT_EQ(host.ResultText(ResultField::TestNumber_3), "1.000");
}

struct DefaultDays {
    const char* frequency;
    const char* text;
    int days;
};

void PrintTo(const DefaultDays& days, std::ostream* out) {
    *out << days.frequency;
}

class EmptyDaysText : public CalculateChecks, public ::testing::WithParamInterface<DefaultDays> {};

TEST_P(EmptyDaysText, TakesTheFrequencysDefaultDaysRightAligned) {
    run({.amountFinanced = 1000,
         .payments = 12,
         .payment = 100,
         .frequency = GetParam().frequency});

    EXPECT_EQ(host.EntryText(EntryField::TextNumDaysInFirstPeriod), GetParam().text);
    EXPECT_EQ(loan.FirstPerDays, GetParam().days);
    EXPECT_FALSE(host.ResultText(ResultField::APR_2).empty());
}

INSTANTIATE_TEST_SUITE_P(CalculateChecks, EmptyDaysText,
                         ::testing::Values(DefaultDays{"Monthly", "  30", 30},
                                           DefaultDays{"Weekly", "   7", 7},
                                           DefaultDays{"Every two weeks", "  14", 14},
                                           DefaultDays{"Every four weeks", "  28", 28}));

TEST_F(CalculateChecks, ARunShowsTheNoticesAndPointersInOrder) {
    run({.amountFinanced = 10000, .payments = 12, .payment = 888.49, .days = 30});

    const std::vector<std::string> expected = {"focus:TextNumDaysInFirstPeriod",
                                               "pump",
                                               "focus:Window",
                                               "pointer:11",
                                               "standby:show",
                                               "pointer:11",
                                               "pump",
                                               "stop:show",
                                               "stop:hide",
                                               "pump",
                                               "pointer:3",
                                               "standby:hide",
                                               "focus:TextAmountFinanced",
                                               "pump"};
    EXPECT_EQ(host.log, expected);
    EXPECT_EQ(loan.StopCalc1, 0);
}

} // namespace
} // namespace ravelle::til::testing
