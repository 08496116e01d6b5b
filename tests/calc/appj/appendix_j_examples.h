// The worked examples of 12 CFR 1026, Appendix J (c) that the engine reproduces, each with the
// figures the regulation gives for it. One table for the engine's test and the command line's.
#pragma once

#include <cstdint>

namespace ravelle::appj::testing {

struct AppendixJExample {
    const char* paragraph; // "(c)(1)(i)"
    const char* stated;    // the example's data as the regulation sets them out
    const char* advanceDate;
    double advance;
    const char* firstPaymentDate;
    double payment;
    int payments;
    const char* frequency;        // nullptr: a single payment
    const char* finalPaymentDate; // nullptr: no separate final payment
    double finalPayment;
    const char* unitPeriod;     // as the engine names it
    double unitPeriodsPerYear;  // w
    std::int64_t firstPaymentT; // whole unit-periods from the advance to the first payment
    double firstPaymentF;       // and the fraction of one
    const char* apr;            // the annual percentage rate the regulation states
};

inline constexpr AppendixJExample kAppendixJExamples[] = {
    {"(c)(1)(i)",
     "Monthly payments (regular first period): amount advanced (A) = $5,000, payment (P) = $230, "
     "number of payments (n) = 24, unit-period = 1 month, unit-periods per year (w) = 12, "
     "advance 1-10-78, first payment 2-10-78; the first period is one full unit-period "
     "(t = 0, f = 0 in the special form, which counts the first payment's own unit-period in "
     "the annuity factor); annual percentage rate 9.69%",
     "1978-01-10", 5000.00, "1978-02-10", 230.00, 24, "monthly", nullptr, 0.0, "monthly", 12.0, 1,
     0.0, "9.69%"},
    {"(c)(3)(i)",
     "Monthly payments (regular first period and irregular final payment): amount advanced "
     "(A) = $5,000, payment (P) = $230, final payment (F) = $280, number of payments (n) = 24 "
     "including the final one, unit-period = 1 month, unit-periods per year (w) = 12, advance "
     "1-10-78, first payment 2-10-78; annual percentage rate 10.50%",
     "1978-01-10", 5000.00, "1978-02-10", 230.00, 23, "monthly", "1980-01-10", 280.00, "monthly",
     12.0, 1, 0.0, "10.50%"},
    {"(c)(4)(i)",
     "Single advance, single payment (term of less than 1 year, measured in days): amount "
     "advanced (A) = $1,000, payment (P) = $1,080, advance 1-3-78, payment 9-15-78, "
     "unit-period = 255 days, unit-periods per year (w) = 365/255 = 1.43137255, t = 1; annual "
     "percentage rate 11.45%",
     "1978-01-03", 1000.00, "1978-09-15", 1080.00, 1, nullptr, nullptr, 0.0, "255 days",
     365.0 / 255.0, 1, 0.0, "11.45%"},
    {"(c)(4)(ii)",
     "Single advance, single payment (term of less than 1 year, measured in exact months): "
     "amount advanced (A) = $1,000, payment (P) = $1,044, advance 7-15-78, payment 4-15-79, "
     "unit-period = 9 months, unit-periods per year (w) = 12/9 = 1.33333333, t = 1; annual "
     "percentage rate 5.87%",
     "1978-07-15", 1000.00, "1979-04-15", 1044.00, 1, nullptr, nullptr, 0.0, "9 months", 12.0 / 9.0,
     1, 0.0, "5.87%"},
    {"(c)(4)(iii)",
     "Single advance, single payment (term of more than 1 year, measured in exact years): amount "
     "advanced (A) = $1,000, payment (P) = $1,135, advance 3-1-78, payment 3-1-80, unit-period "
     "= 1 year, unit-periods per year (w) = 1, t = 2, f = 0; annual percentage rate 6.54%",
     "1978-03-01", 1000.00, "1980-03-01", 1135.00, 1, nullptr, nullptr, 0.0, "annually", 1.0, 2,
     0.0, "6.54%"},
};

} // namespace ravelle::appj::testing
