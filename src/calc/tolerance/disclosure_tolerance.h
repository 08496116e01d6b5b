// Whether a disclosed annual percentage rate and finance charge are accurate under Regulation Z's
// tolerances, with the rule each verdict rests on, the difference, the tolerance and a sentence
// the screens, the command line and the batch runner show as they stand. No Qt.
//
// APR (in percentage points, 12 CFR 1026.22(a)):
//   (a)(2) within 1/8 point of the APR of Appendix J;
//   (a)(3) within 1/4 point in an irregular transaction (multiple advances, irregular payment
//          periods or amounts, other than an odd first period or an odd first or final payment);
//   secured by real property or a dwelling, also accurate when the disclosed finance charge is
//   accurate under 1026.18(d)(1) and
//   (a)(4) the disclosed APR is the rate that results from the disclosed finance charge, or
//   (a)(5) the finance charge was calculated incorrectly and the disclosed APR lies on the same
//          side of the actual APR as that rate, closer to the actual APR than it.
// Finance charge (in dollars, 12 CFR 1026.18(d)):
//   (d)(1) secured by real property or a dwelling: understated by no more than $100, or overstated;
//   (d)(2) other credit: within $5 when the amount financed is $1,000 or less, $10 above.
#pragma once

#include "calc/appj/appj_engine.h"

#include <optional>
#include <string>

namespace ravelle::tolerance {

enum class Direction { Understated, Overstated, Exact };

// "understated", "overstated", "exact".
const char* DirectionWord(Direction direction);

struct Verdict {
    bool accurate = false;
    std::string rule;        // "12 CFR 1026.22(a)(2)"
    double tolerance = 0.0;  // percentage points for an APR, dollars for a finance charge
    double difference = 0.0; // |disclosed - actual| in the same unit
    Direction direction = Direction::Exact;
    // "The disclosed APR of 11.00% is understated by 0.1232 point; 12 CFR 1026.22(a)(2) allows
    // 0.125 point: accurate."
    std::string sentence;
};

// Rates are compared to within this many percentage points, far below what a disclosure shows.
inline constexpr double kRateComparisonMargin = 1e-8;

// 12 CFR 1026.22(a)(2): "not more than 1/8 of 1 percentage point above or below".
inline constexpr double kGeneralAprTolerance = 0.125;
bool AprWithinGeneralTolerance(double actualApr, double disclosedApr);

// 12 CFR 1026.22(a)(3): "not more than 1/4 of 1 percentage point above or below" in an irregular
// transaction.
inline constexpr double kIrregularAprTolerance = 0.25;
bool AprWithinIrregularTolerance(double actualApr, double disclosedApr);

// 12 CFR 1026.22(a)(4)(i): the disclosed APR "results from the disclosed finance charge": it is
// that rate as disclosed, to the `disclosedDecimals` decimals it is stated with (half a unit in
// the last of them either way).
bool AprResultsFromDisclosedFinanceCharge(double disclosedApr, int disclosedDecimals,
                                          double aprOfDisclosedFinanceCharge);

// 12 CFR 1026.22(a)(5): a finance charge calculated incorrectly but accurate under
// 1026.18(d)(1), and a disclosed APR misstated the same way as the finance charge but closer to
// the actual APR than the rate of (a)(4): (i) both understated, or (ii) both overstated.
bool AprBetweenActualAndFinanceChargeRate(double actualApr, double disclosedApr,
                                          double aprOfDisclosedFinanceCharge,
                                          Direction financeChargeDirection);

// 12 CFR 1026.18(d)(1): "(i) Is understated by no more than $100; or (ii) Is greater than the
// amount required to be disclosed."
inline constexpr double kDwellingFinanceChargeUnderstatement = 100.0;
bool FinanceChargeWithinDwellingTolerance(double actualFinanceCharge,
                                          double disclosedFinanceCharge);

// 12 CFR 1026.18(d)(2): "not more than $5 above or below" with an amount financed of $1,000 or
// less, "not more than $10 above or below" with more.
double OtherCreditFinanceChargeTolerance(double amountFinanced);
bool FinanceChargeWithinOtherTolerance(double actualFinanceCharge, double disclosedFinanceCharge,
                                       double amountFinanced);

struct FinanceChargeDisclosure {
    double actual = 0.0;         // the finance charge of the transaction
    double disclosed = 0.0;      // as disclosed
    double amountFinanced = 0.0; // the transaction's
    bool securedByDwelling = false;
};
// Rule 1026.18(d)(1) for a transaction secured by real property or a dwelling, else (d)(2).
Verdict JudgeFinanceCharge(const FinanceChargeDisclosure& disclosure);

struct AprDisclosure {
    double actual = 0.0;       // the APR of Appendix J, percent
    double disclosed = 0.0;    // percent
    int disclosedDecimals = 2; // decimals the disclosed APR is stated with
    bool irregularTransaction = false;
    bool securedByDwelling = false;
    // Secured by a dwelling and with a disclosed finance charge: its verdict and the APR it gives
    // (appj::AprForFinanceCharge), for (a)(4) and (a)(5).
    std::optional<Verdict> financeCharge;
    std::optional<double> aprOfDisclosedFinanceCharge;
};
// (a)(3) for an irregular transaction, else (a)(2); when that fails and the transaction is
// secured by a dwelling, (a)(4) and then (a)(5). The verdict names the first rule under which the
// disclosure is accurate, or the first rule when it is accurate under none.
Verdict JudgeApr(const AprDisclosure& disclosure);

// What a creditor disclosed; either figure may be missing.
struct Disclosed {
    std::optional<double> apr; // percent
    int aprDecimals = 2;
    std::optional<double> financeCharge;
    bool securedByDwelling = false;
};

struct Verdicts {
    std::optional<Verdict> apr;
    std::optional<Verdict> financeCharge;
};

// The verdicts on the disclosed figures of the transaction `result` was computed for: its APR,
// finance charge, amount financed and shape, and, for a transaction secured by a dwelling, the
// rate of the disclosed finance charge through the same engine.
Verdicts JudgeDisclosure(const appj::AppjResult& result, const Disclosed& disclosed);

} // namespace ravelle::tolerance
