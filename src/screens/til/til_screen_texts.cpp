// The fixed texts of the TIL screen.
#include "screens/til/til_screen_texts.h"

#define CRLF "\r\n"
#define PARAGRAPH "\r\n\r\n"

namespace ravelle::til {
namespace {

constexpr const char* kTopics[] = {
    // 1: amount financed
    "This entry is for Amount Financed, which may be smaller than the amount of the loan." PARAGRAPH
    "See  Reg Z, Sec. 226.4 for definition and detailed discussion of the term Finance "
    "Charge." PARAGRAPH
    "If a charge is legally part of the Finance Charge, it can't be part of the Amount "
    "Financed." PARAGRAPH
    "In determining the Amount Financed, consider subtracting: Service charges, points, appraisal "
    "fees, credit report fees, credit life/health insurance fees, even if such charges are "
    "financed and treated as part of the consumer loan." PARAGRAPH
    "The Finance Charge chapter of our Truth-in-Lending manuals explains, charge by charge, which "
    "charges must be included in the Finance Charge.",
    // 2: number of payments
    "Enter the total number of payments, including any irregular first month or irregular last "
    "month payment." PARAGRAPH
    "e.g. For a loan requiring 23 equal payments and a single larger final payment enter 24. ",
    // 3: most common payment
    "Enter the amount of the most common payment.",
    // 4: days in first period
    "This entry is relevant only when the first period is not the same as the others. (e.g. \"No "
    "payment 'till July.\"" PARAGRAPH
    "For monthly payments, you must presume that all full months have 30 days (even if they have "
    "31)." PARAGRAPH
    "Start at the date of the first payment.  Then count backwards to the date of the "
    "loan." PARAGRAPH "e.g: 5/20 to 7/22 = 62 days." CRLF "     7/22 back to 6/22 = 30" CRLF
    "     6/22 back to 5/22 = 30" CRLF "     5/22 back to 5/20 =  2" PARAGRAPH
    "For partial months or payment periods less than 1 month count the actual number of "
    "days." PARAGRAPH "Thus, 5/20 to 6/10 equals 21 days, because May has 31 actual days." PARAGRAPH
    "And, 6/20 to 7/10, equals 20 days, because June has only 30 actual days." PARAGRAPH,
    // 5: irregular first payment
    "You may skip this question if the FIRST payment is equal to the most common (regular) "
    "payment (box #3 above)." PARAGRAPH
    "If you need to set or re-set this value to be equal to the most common (regular) payment, "
    "then delete this value or type zero.  When you press \"Enter\" or otherwise leave this box, "
    "the correct value will appear." PARAGRAPH,
    // 6: irregular final payment
    "You may skip this question if the FINAL payment is equal to the most common (regular) "
    "payment (box #3 above)." PARAGRAPH
    "If you need to set or re-set this value to be equal to the most common (regular) payment, "
    "then delete this value or type zero.  When you press \"Enter\" or otherwise leave this box, "
    "the correct value will appear." PARAGRAPH,
    // 7: frequency list
    "Enter the frequency of the payback periods.",
};

} // namespace

std::string HelpTopicText(int HelpNum) {
    if (HelpNum < 1 || HelpNum > 7) {
        return {};
    }
    return kTopics[HelpNum - 1];
}

const char* const kWarningsText =
    "There may be some situations that just won't work.  The more illogical the case, the more "
    "likely this is to occur." PARAGRAPH
    "For example, with a $10,000 loan, 9 monthly payments of $999 and final payment of $1,010, "
    "will calculate to an APR of -.002%" PARAGRAPH
    "It is ultimately up to you to determine the accuracy of these calculations.  If you have some "
    "doubt, you should check the result with some other source." PARAGRAPH
    "As is stated in the documentation that accompanied this program, damage claims for alleged "
    "erroneous calculations are extremely limited by the terms of the limited warranty." PARAGRAPH
    "Except at the very extremes of reality, we think the results are totally reliable, and that "
    "you can totally rely upon them.";

#define TAKES_FOREVER                                                                              \
    "Some \"non-standard\" situations may require a relatively long time to solve." PARAGRAPH      \
    "If it seems like the program is taking forever to solve your problem, or after a "            \
    "calculating delay, you get a message telling you that your problem has no logical solution, " \
    "or that it is beyond the ability of the program to solve, increase this setting and then "    \
    "try calculating again."

const char* const kPerseveranceExplanation =
    TAKES_FOREVER PARAGRAPH "The program will try longer to solve the problem, and this may be all "
                            "it needs.";

const char* const kSpeedExplanation = TAKES_FOREVER PARAGRAPH
    "Changing this setting will speed up the process, and this may be all the program "
    "needs." PARAGRAPH "Caution:  Increasing this setting too much may slightly affect accuracy, "
    "particularly with smaller numbers.  Try changing the Perseverance setting first.";

const char* const kLoadFailureText =
    "There has been an error while loading the program Data Entry Screen at line " PARAGRAPH
    "Press any key for more information.";

} // namespace ravelle::til
