// The figures of the schedule of payments (formulas in schedule_lines.h).
#include "reports/schedule_lines.h"

#include "calc/til/present_value.h"
#include "common/checked_arithmetic.h"
#include "common/round_dec.h"

namespace ravelle::reports {
namespace {

double Cents(double value) {
    return RoundDec(value, -2);
}

// The interest of payment j on the balance B before it (formulas in schedule_lines.h).
double interestOf(const til::TilLoan& loan, long j, double balance) {
    if (j != 1 || loan.FirstPerDays == loan.LengthofPeriod) {
        return checked::Finite(balance * loan.testrate);
    }
    if (loan.FirstPerDays > 2 * loan.LengthofPeriod) {
        const til::FirstPeriod first =
            til::SplitFirstPeriod(loan.FirstPerDays, loan.LengthofPeriod);
        const double growth = til::FirstPeriodGrowth(
            loan.testrate, loan.testrate * first.FirstPeriodFraction, first.WholeFirstPeriods);
        return checked::Finite(balance * (growth - 1.0));
    }
    return checked::Finite(balance * checked::Divide(loan.testrate, loan.LengthofPeriod) *
                           loan.FirstPerDays);
}

} // namespace

Schedule ComputeSchedule(const til::TilLoan& loan) {
    Schedule schedule;
    schedule.monthly = loan.LengthofPeriod == 30;
    const double payments = loan.NumMonths;
    // Payments per block: numlines, or the whole loan in one block when numlines is not set.
    const double perBlock = loan.numlines > 0 ? static_cast<double>(loan.numlines) : payments;
    double balance = loan.presval;
    double regular = loan.Pmnt;
    long j = 1;
    for (int block = 1; j <= payments; ++block) {
        ScheduleBlock& current = schedule.blocks.emplace_back();
        current.number = block;
        for (int line = 1; line <= perBlock && j <= payments; ++line, ++j) {
            const double interest = interestOf(loan, j, balance);
            if (j >= loan.NumMonths) {
                regular = Cents(balance + interest);
            }
            const double amount = j == 1 ? loan.IrregPmt : regular;
            const double principal = amount - interest;
            current.interest = Cents(current.interest) + Cents(interest);
            current.principal = Cents(current.principal) + Cents(principal);
            balance = Cents(Cents(balance) - Cents(principal));
            current.lines.push_back({j, line, amount, interest, principal, balance});
        }
        schedule.interest = Cents(schedule.interest) + Cents(current.interest);
        schedule.principal = Cents(schedule.principal) + Cents(current.principal);
    }
    return schedule;
}

} // namespace ravelle::reports
