// The apr options typed into the TIL screen's entry rules: the rules' own messages and questions
// recorded with the calculation's, questions answered as the request says, refusals and keys a
// field does not take as usage errors naming the option.
#include "cli/apr_options.h"

#include <gtest/gtest.h>

#include <string>

namespace ravelle::cli {
namespace {

// One payment typed under "Weekly" with 20 days: leaving the days field asks whether the loan is
// a single-payment loan over its actual days.
AprRequest singlePaymentUnderWeekly(int answer) {
    AprRequest request;
    request.amountFinanced = "1000";
    request.payments = "1";
    request.payment = "1010";
    request.frequencyListText = "Weekly";
    request.firstPeriodDays = "20";
    request.perseverance = "2";
    request.speed = "1";
    request.answer = answer;
    return request;
}

TEST(LoanTyping, TheRulesQuestionIsRecordedAndAnsweredAsTheRequestSays) {
    struct Case {
        int answer;
        const char* frequencyAfter;
    };
    for (const Case& c : {Case{til::kAnswerYes, "Actual Days"}, Case{til::kAnswerNo, "Weekly"}}) {
        til::TilLoan loan;
        til::MemoryTilHost host;
        EnterAprLoan(singlePaymentUnderWeekly(c.answer), loan, host);
        ASSERT_EQ(host.shown.size(), 1u) << "answer " << c.answer;
        const til::ShownMessage& question = host.shown[0];
        EXPECT_EQ(question.style, 3);
        EXPECT_EQ(question.title, "");
        EXPECT_NE(question.text.find("(20 days) rather than being equal to \"weekly\"\r\n\r\n"),
                  std::string::npos)
            << question.text;
        ASSERT_TRUE(question.answer.has_value());
        EXPECT_EQ(*question.answer, c.answer);
        EXPECT_EQ(host.frequencyText, c.frequencyAfter);
        EXPECT_EQ(loan.FirstPerDays, 20);
        EXPECT_EQ(host.EntryText(til::EntryField::TextNumDaysInFirstPeriod), "  20");
    }
}

TEST(LoanTyping, TheFieldsFillTheRecordAsOnTheScreen) {
    AprRequest request;
    request.amountFinanced = "$1,234.567";
    request.payments = "24";
    request.payment = "100";
    request.frequencyListText = "Every two weeks";
    request.finalPayment = "0";
    request.perseverance = "2";
    request.speed = "1";
    til::TilLoan loan;
    til::MemoryTilHost host;
    EnterAprLoan(request, loan, host);
    EXPECT_TRUE(host.shown.empty());
    EXPECT_EQ(loan.PV6Loan, 1234.57);
    EXPECT_EQ(host.EntryText(til::EntryField::TextAmountFinanced), "     1,234.57");
    EXPECT_EQ(loan.NumMonths, 24.0);
    EXPECT_EQ(host.EntryText(til::EntryField::TextNumPayments), "  24");
    EXPECT_EQ(loan.PV6PerPmt, 100.0);
    EXPECT_EQ(loan.frequency, "Ev 2 wks");
    EXPECT_EQ(loan.ratedivisor, 2600.0);
    EXPECT_EQ(loan.FirstPerDays, 14);
    EXPECT_EQ(host.EntryText(til::EntryField::TextNumDaysInFirstPeriod), "  14");
    // A final payment of 0 is the most common payment.
    EXPECT_EQ(loan.IrregFinalPayment, 100.0);
    EXPECT_EQ(loan.IrregPmt, 100.0);
}

struct Refusal {
    const char* name;
    std::string amount;
    std::string payments;
    std::string message; // what the usage error says, exactly
};

class LoanTypingRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(LoanTypingRefusal, NamesTheOptionAndSaysWhy) {
    AprRequest request;
    request.amountFinanced = GetParam().amount;
    request.payments = GetParam().payments;
    request.payment = "100";
    request.frequencyListText = "Monthly";
    til::TilLoan loan;
    til::MemoryTilHost host;
    try {
        EnterAprLoan(request, loan, host);
        FAIL() << "no usage error";
    } catch (const UsageError& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    LoanTyping, LoanTypingRefusal,
    ::testing::Values(
        Refusal{"TwoPoints", "1.2.3", "12",
                "--amount-financed \"1.2.3\": The text you have entered in this cell does not "
                "seem to be a valid dollar amount.\nYou may not proceed without fixing it."},
        Refusal{"ThousandPayments", "1000", "1000",
                "--payments \"1000\": Maximum value for this entry: 999"},
        Refusal{"MinusSign", "-5", "12",
                "--amount-financed \"-5\": only digits and the characters $ + , . can be typed "
                "into an amount"},
        Refusal{"Backspace", "12\b3", "12",
                "--amount-financed \"12\b3\": only digits and the characters $ + , . can be "
                "typed into an amount"},
        Refusal{"LetterInACount", "1000", "1x",
                "--payments \"1x\": only up to 4 digits can be typed into this field"},
        Refusal{"FiveDigits", "1000", "12345",
                "--payments \"12345\": only up to 4 digits can be typed into this field"},
        Refusal{"FourteenCharacters", "12345678901234", "12",
                "--amount-financed \"12345678901234\": an amount field holds at most 13 "
                "characters"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace ravelle::cli
