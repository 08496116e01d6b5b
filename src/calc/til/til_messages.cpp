// The question whose text carries the most common payment.
#include "calc/til/til_messages.h"

#include "common/number_reading.h"

namespace ravelle::til::messages {

std::string MostCommonIrrelevant(double mostCommonPayment) {
    return "The numbers you have entered indicate that the \"Most Common Payment\" is irrelevant "
           "because the total of the specified First Irregular Payment and the specified Last "
           "Irregular Payment will pay the loan in full.\r\rWith only two payments, there is no "
           "way to account for your specified \"Most Common Payment\" of $" +
           NumberText(mostCommonPayment) +
           ".  Therefore, it will be disregarded.\r\rIs this what you intended?";
}

} // namespace ravelle::til::messages
