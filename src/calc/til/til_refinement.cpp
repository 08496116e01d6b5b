// TILFurtherCalculations: the stepping search of the refined rate (see til_refinement.h).
#include "calc/til/til_refinement.h"

#include "calc/til/frequency_table.h"
#include "calc/til/present_value.h"
#include "calc/til/result_texts.h"
#include "calc/til/til_messages.h"
#include "common/checked_arithmetic.h"
#include "common/failure.h"
#include "common/number_reading.h"
#include "common/round_dec.h"

#include <cmath>
#include <optional>
#include <string>

namespace ravelle::til {
namespace {

struct Tier {
    double above; // the tier applies to an amount financed above this
    std::int16_t FarFactor;
    std::int16_t NearBand;
    std::int16_t NearDivisor;
    std::int16_t FineDivisor;
    std::int16_t LateFineDivisor;
};

// The first row whose amount the amount financed exceeds; the last row takes the rest.
constexpr Tier kTiers[] = {
    {199999, 2, 2, 40, 200, 10}, {79999, 2, 2, 40, 200, 10}, {39999, 2, 15, 16, 100, 20},
    {19999, 3, 10, 24, 100, 10}, {9999, 5, 5, 40, 100, 10},  {4999, 10, 2, 20, 20, 10},
    {2999, 10, 2, 20, 100, 5},   {1999, 10, 2, 10, 10, 3},   {999, 15, 2, 15, 10, 2},
};
constexpr Tier kSmallestTier = {0, 20, 2, 20, 10, 1};

Tier chooseTier(double presval) {
    for (const Tier& tier : kTiers) {
        if (presval > tier.above) {
            return tier;
        }
    }
    return kSmallestTier;
}

// The pass limit 10,000 x settings line 10, read afresh on every pass (the Options menu may
// change it while the search pumps events) but converted only when the text changed.
class PassLimit {
public:
    explicit PassLimit(const TilHost& host) : host_(host) {}

    bool Exceeded(std::int32_t passes) {
        std::string text = host_.SettingsLine(kPerseveranceLine);
        if (!limit_ || text != text_) {
            limit_ = 10000.0 * StrictNumber(text);
            text_ = std::move(text);
        }
        return passes > *limit_;
    }

private:
    const TilHost& host_;
    std::string text_;
    std::optional<double> limit_;
};

} // namespace

void TILFurtherCalculations(TilLoan& loan, TilHost& host, double& PartPerIntRate,
                            double& Changefactor) {
    // What the per-pass writing of TestNumber(3) and APR(2) would have left on the screen.
    bool shownAny = false;
    double shownRate = 0.0;
    double shownValue = 0.0;
    auto showLastPass = [&](bool withApr) {
        if (!shownAny) {
            return;
        }
        host.SetResultText(ResultField::TestNumber_3, ProgressTestNumberText(shownValue));
        if (withApr) {
            host.SetResultText(ResultField::APR_2, ProgressAprText(shownRate, loan.ratedivisor));
        }
    };

    try {
        // 1. The final payment is valued as a regular one when it rounds to the same cents.
        const double a = RoundDec(loan.Pmnt, -2);
        const double b = RoundDec(loan.IrregFinalPayment, -2);
        const bool finalIsRegular = b == a || host.FrequencyText() == kActualDays;

        // 2 and 4. Whole periods and the fraction of the first period.
        const FirstPeriod first = SplitFirstPeriod(loan.FirstPerDays, loan.LengthofPeriod);

        // 3. Tier constants, the far-away enlargement scaled by the speed setting.
        Tier tier = chooseTier(loan.presval);
        tier.FarFactor =
            checked::ToInt16(tier.FarFactor * StrictNumber(host.SettingsLine(kSpeedLine)));

        auto presentValue = [&]() {
            const PaymentStream stream{.IrregPmt = loan.IrregPmt,
                                       .Pmnt = loan.Pmnt,
                                       .IrregFinalPayment = loan.IrregFinalPayment,
                                       .NumMonths = loan.NumMonths,
                                       .FinalIsRegular = finalIsRegular,
                                       .WholeFirstPeriods = first.WholeFirstPeriods};
            return PresentValue(stream, loan.testrate, PartPerIntRate);
        };

        // 5 and 6. The first comparison uses the present value rounded to cents.
        PartPerIntRate = loan.testrate * first.FirstPeriodFraction;
        double S = RoundDec(presentValue(), -2);
        const double u = loan.presval;

        // 7. Direction +1 lowers the rate at each pass, -1 raises it.
        int direction = +1;
        if (S >= u) {
            Changefactor = -Changefactor;
            direction = -1;
        }
        int speedState = 0;
        bool fineDone = false;
        bool nearDone = false;

        PassLimit passLimit(host);
        for (;;) {
            const double A = std::fabs(u - S);
            if (A >= tier.NearBand) {
                if (speedState == 0) {
                    Changefactor *= tier.FarFactor;
                    speedState = 1;
                }
            } else if (A < 1.0) {
                if (!fineDone) {
                    Changefactor /= nearDone ? tier.LateFineDivisor : tier.FineDivisor;
                    fineDone = true;
                }
            } else if (!nearDone) {
                Changefactor /= tier.NearDivisor;
                nearDone = true;
            }
            if (checked::Divide(std::fabs(u - S), std::fabs(u)) > 0.1 && speedState == 1) {
                Changefactor *= 5;
                speedState = 2;
            }
            loan.NumLoops = checked::AddInt32(loan.NumLoops, 1);
            if (direction * S > direction * u) {
                break;
            }
            if (passLimit.Exceeded(loan.NumLoops)) {
                host.Show(kStyleInformation, messages::kTitleSorryButComma,
                          messages::kPassLimitGaveUp);
                break;
            }
            if (loan.StopCalc1 == kTrue) {
                break;
            }
            loan.testrate -= Changefactor;
            PartPerIntRate = loan.testrate * first.FirstPeriodFraction;
            S = presentValue();
            shownAny = true;
            shownRate = loan.testrate;
            shownValue = S;
            host.Progress(loan.testrate, S, loan.ratedivisor);
        }
        showLastPass(false);

        // 9 and 10. Calculate, which showed StopButton for the search, hides it again.
        if (passLimit.Exceeded(loan.NumLoops)) {
            loan.NumLoops = 0;
            ClearResults(host);
        } else {
            host.SetResultText(ResultField::APR_2,
                               ProgressAprText(loan.testrate, loan.ratedivisor));
        }
    } catch (const Failure&) {
        showLastPass(true);
        throw;
    }
}

void StopButtonClick(TilLoan& loan, TilHost& host) {
    loan.StopCalc1 = kTrue;
    host.SetStopButtonVisible(false);
    loan.ReturnCode = 2;
}

} // namespace ravelle::til
