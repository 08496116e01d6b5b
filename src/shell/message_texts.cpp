// The texts of messages 101, 103, 104 and 121.
#include "shell/message_texts.h"

#include "shell/program_facts.h"

namespace ravelle::shell {

namespace {

const std::string kCrLf = "\r\n";
const std::string kBlank = kCrLf + kCrLf;

MessageText Message101() {
    const std::string caption = "PERMISSIBLE INACCURACIES And VARIATIONS";
    std::string body = caption + kBlank;
    body += " Run the APR calculation twice.  First use the amount financed and the finance "
            "charge exactly as the creditor disclosed them.  Then run it again with both figures "
            "as you have computed them yourself under the Truth-in-Lending rules.  Comparing the "
            "two results shows whether a difference comes from the rate itself or from the "
            "figures the rate was computed on." +
            kBlank;
    body += "Calculation method." + kCrLf +
            "The creditor may compute the APR by the actuarial method or by the U.S. Rule; the "
            "two give different results only when a scheduled payment is less than the interest "
            "accrued for its period.  The creditor may also rely on the APR tables published by "
            "the Federal Reserve Board.  This program and the publisher's separate APR program, " +
            std::string(kRelatedProgramName) +
            ", both use the actuarial method.  (Manual, Secs. 4.2.1 and 4.2.6.)" + kBlank;
    body += "General tolerance rules." + kCrLf +
            "A disclosed APR is accurate if it is within 1/8 of 1% above or below the true APR, "
            "and within 1/4 of 1% above or below it for irregular transactions as defined at "
            "Reg. Z Sec. 226.22 n. 46.  (Manual, Sec. 4.3.1.)" +
            kBlank;
    body += "Irregularities that the creditor may disregard." + kCrLf +
            "At the creditor's option, minor irregularities in the amounts of the payments, in "
            "their due dates and in the lengths of the payment periods may be disregarded in "
            "computing the APR.  (Manual, Sec. 4.3.2.)" +
            kBlank;
    body += "Special exceptions." + kCrLf +
            "A creditor that applies a single add-on rate to all transactions of up to 60 months "
            "may disclose the highest APR that rate can produce, and a creditor that imposes the "
            "same dollar finance charge on all balances within a range may disclose the APR "
            "computed for the median balance of that range.  (Manual, Sec. 4.3.3.)" +
            kBlank;
    body += "Finance charge." + kCrLf +
            "An APR is only as accurate as the finance charge it is computed from.  Charges "
            "wrongly placed in the amount financed can make a violation even when the APR looks "
            "right.  The finance charge has tolerances of its own, usually $10 but much higher "
            "for mortgages; an error within them is no violation, even if it moves the APR "
            "beyond the APR tolerances.  (Manual, Secs. 4.3.4 and 5.1.)" +
            kCrLf;
    return {.caption = caption, .body = body, .scrolling = true, .bodyFontSize = 9};
}

MessageText Message103() {
    std::string body = "This program uses dates in several ways:" + kBlank;
    body += "It may print \"today's\" date on printed documents.  The date "
            "will be taken from your computer BIOS.  If your computer knows today's "
            "date, then the program will know today's date." +
            kBlank;
    body += "The Rule of 78s calculator uses dates.  The year can be typed as either "
            "a two or four digit number.  A year typed as a two digit number, if "
            "greater than 70, is presumed to be a 1900 date.  "
            "A year typed as a two digit number, if less than 71, "
            "is presumed to be a 2000 date." +
            kBlank;
    body += "When you need to type in a date, the year can be typed as either " + kCrLf;
    body += "January 16, 1999    Jan 16 1999    1 16 99    1/16/99    1-16-99    1 16" + kCrLf;
    body += "December 6, 1999    Dec 6 1999    12 6 99    12/6/99    12-6-99    12 6" + kCrLf;
    body += "November 16 2003    Nov 16 03     11 16 03   11 16 3  ...  and so on." + kBlank;
    body += "It is not necessary to type the digits for the year if the year you "
            "want is the current year.  Thus, in 2002, typing \"7 1\" will get "
            "you \"JUL-01-02\".  Try it." +
            kBlank;
    body += "The program will try to translate into a valid date whatever you type.  If it "
            "can, so be it.  If not, you will be advised.";
    return {.caption = "Dates", .body = body, .scrolling = false, .bodyFontSize = 9};
}

// A short description of the Irregular Payments screen, shown from its Help menu (and from the
// main menu's button when that screen is not part of the program).
MessageText Message104() {
    std::string body =
        "This screen calculates the annual percentage rate of a closed-end credit transaction "
        "with any advances and payments on any dates, by the actuarial method of Regulation Z, "
        "Appendix J: skipped or seasonal payments, several advances, payments that change in "
        "amount, and irregular first or final periods." +
        kBlank;
    body += "Enter each advance (its date and amount) and each payment, either one payment or a "
            "series (its first date, its amount, the number of payments and how often they fall "
            "due).  The finance charge begins with the first advance unless you enter another "
            "date.  Enter, Down and Up move through the entries; Insert adds a row and "
            "Ctrl+Delete removes one." +
            kBlank;
    body += "Calculate shows the unit-period, the APR to 2 and 4 decimals, the amount financed, "
            "the finance charge, the total of payments and whether the transaction is irregular "
            "under 12 CFR 1026.22(a)(3).  With the disclosed APR and finance charge entered, it "
            "says whether each is accurate within the tolerances of 1026.22(a) and 1026.18(d)." +
            kBlank;
    body += "Print Calculations prints all of this with the place of each payment in "
            "unit-periods; Print Schedule of Payments prints each payment with its interest, "
            "principal and balance by the actuarial method.";
    return {.caption = "Multiple Irregular Payments",
            .body = body,
            .scrolling = false,
            .bodyFontSize = 10};
}

MessageText Message121() {
    const std::string related = kRelatedProgramName;
    std::string body = related + " is a companion program from the maker of this program." + kBlank;
    body += "It computes the Annual Percentage Rate of closed-end credit transactions with any "
            "number of irregular payments, irregular payment periods and multiple advances, by "
            "the actuarial method of Regulation Z, and prints a schedule of payments for each "
            "case." +
            kBlank;
    body += "For more information, write to " + std::string(kMakerName) + ", " + kMakerPostBox +
            ", " + kMakerCity + ", or send an e-mail to support@example.com.";
    return {.caption = related, .body = body, .scrolling = false, .bodyFontSize = 9};
}

} // namespace

std::optional<MessageText> MessageTextFor(int number) {
    switch (number) {
    case 101:
        return Message101();
    case 103:
        return Message103();
    case 104:
        return Message104();
    case 121:
        return Message121();
    default:
        return std::nullopt;
    }
}

} // namespace ravelle::shell
