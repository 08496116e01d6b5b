// The figures of the schedule of payments, computed once for the printed schedule and for its
// CSV export. Each payment line recomputes interest, principal and balance from the loan's
// periodic rate:
//   I = B x i                       (the first payment of an irregular first period of d days,
//                                    L in a regular one: up to two periods, I = B x (i / L) x d;
//                                    longer, I = B x (G - 1), G the growth over the first period
//                                    that the APR's present value divides by, present_value.h)
//   A = the first payment for j = 1, the regular payment P after; the last payment becomes
//       P = RoundDec(B + I), so that it pays the balance off
//   R = A - I
//   B = RoundDec(RoundDec(B) - RoundDec(R))
// I and R stay unrounded (shown to cents); the block and loan totals add the values rounded to
// cents with RoundDec.
#pragma once

#include "calc/til/til_loan.h"

#include <vector>

namespace ravelle::reports {

struct ScheduleLine {
    long number = 0;      // payment number j, from 1
    int lineInBlock = 0;  // 1 to the payments per block
    double payment = 0;   // A
    double interest = 0;  // I
    double principal = 0; // R
    double balance = 0;   // B after the payment
};

struct ScheduleBlock {
    int number = 0; // the year (monthly loans) or the period, from 1
    std::vector<ScheduleLine> lines;
    double interest = 0; // block totals
    double principal = 0;
};

struct Schedule {
    bool monthly = false; // blocks are years of months (a 30-day period)
    std::vector<ScheduleBlock> blocks;
    double interest = 0; // loan totals
    double principal = 0;
};

// The schedule of `loan` after a calculation, in blocks of loan.numlines payments (the whole
// loan in one block while numlines is not set). Throws ravelle::Failure when a figure overflows.
Schedule ComputeSchedule(const til::TilLoan& loan);

} // namespace ravelle::reports
