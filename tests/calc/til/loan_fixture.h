// Puts a loan into a record and the host's entry texts the way the TIL screen leaves them after
// the fields were typed and left: amounts in cents, "###,###.00" texts right-aligned in 13
// characters, counts right-aligned in 4, the frequency's constants from the list.
#pragma once

#include "calc/til/til_loan.h"
#include "scripted_til_host.h"

#include <optional>
#include <string>

namespace ravelle::til::testing {

struct LoanCase {
    double amountFinanced = 0.0;
    double payments = 0.0;
    double payment = 0.0;
    int days = 0; // 0: the days text stays empty
    std::optional<double> firstPayment = std::nullopt;
    std::optional<double> finalPayment = std::nullopt;
    std::string frequency = "Monthly";
};

void EnterLoan(TilLoan& loan, ScriptedTilHost& host, const LoanCase& entry);

} // namespace ravelle::til::testing
