// The worked examples of 12 CFR 1026, Appendix J (c) that the engine reproduces, each with the
// figures the regulation gives for it. One table for the engine's test and the command line's.
#pragma once

#include <array>
#include <cstdint>

namespace ravelle::appj::testing {

// One payment line of an example: a single payment (count 1, no frequency) or a series.
struct ExamplePayment {
    const char* date = nullptr; // nullptr: no such line
    double amount = 0.0;
    int count = 1;
    const char* frequency = nullptr; // a frequency word; nullptr for a single payment
    int secondDay = 0;               // semimonthly: the day of every second payment (0: default)
};

struct AppendixJExample {
    const char* paragraph; // "(c)(1)(i)"
    const char* stated;    // the example's data as the regulation sets them out
    const char* advanceDate;
    double advance;
    std::array<ExamplePayment, 3> payments; // in date order
    const char* unitPeriod;                 // as the engine names it
    double unitPeriodsPerYear;              // w
    std::int64_t firstPaymentT; // whole unit-periods from the advance to the first payment
    double firstPaymentF;       // and the fraction of one
    const char* apr;            // the annual percentage rate the regulation states
};

inline constexpr AppendixJExample kAppendixJExamples[] = {
    {"(c)(1)(i)",
     "Monthly payments (regular first period): amount advanced $5,000, 24 payments of $230, "
     "advance 1-10-78, first payment 2-10-78; annual percentage rate 9.69%",
     "1978-01-10",
     5000.00,
     {{{"1978-02-10", 230.00, 24, "monthly"}}},
     "monthly",
     12.0,
     1,
     0.0,
     "9.69%"},
    {"(c)(1)(ii)",
     "Monthly payments (long first period): amount advanced $6,000, 36 payments of $200, "
     "advance 2-10-78, first payment 4-1-78 (1 month and 19 days); annual percentage rate 11.82%",
     "1978-02-10",
     6000.00,
     {{{"1978-04-01", 200.00, 36, "monthly"}}},
     "monthly",
     12.0,
     1,
     19.0 / 30.0,
     "11.82%"},
    {"(c)(1)(iii)",
     "Semimonthly payments (short first period): amount advanced $5,000, 24 payments of $219.17 "
     "on the 1st and 16th, advance 2-23-78, first payment 3-1-78 (6 days); annual percentage "
     "rate 10.34%",
     "1978-02-23",
     5000.00,
     {{{"1978-03-01", 219.17, 24, "semimonthly", 16}}},
     "semimonthly",
     24.0,
     0,
     6.0 / 15.0,
     "10.34%"},
    {"(c)(1)(iv)",
     "Quarterly payments (long first period): amount advanced $10,000, 40 payments of $385, "
     "advance 5-23-78, first payment 10-1-78 (4 months and 9 days: 129 days); annual percentage "
     "rate 8.97%",
     "1978-05-23",
     10000.00,
     {{{"1978-10-01", 385.00, 40, "quarterly"}}},
     "quarterly",
     4.0,
     1,
     39.0 / 90.0,
     "8.97%"},
    {"(c)(1)(v)",
     "Weekly payments (long first period): amount advanced $500, 30 payments of $17.60, advance "
     "3-20-78, first payment 4-21-78 (32 days); annual percentage rate 14.96%",
     "1978-03-20",
     500.00,
     {{{"1978-04-21", 17.60, 30, "weekly"}}},
     "weekly",
     52.0,
     4,
     4.0 / 7.0,
     "14.96%"},
    {"(c)(2)(i)",
     "Monthly payments (regular first period and irregular first payment): amount advanced "
     "$5,000, first payment $250 on 2-10-78, then 23 payments of $230, advance 1-10-78; annual "
     "percentage rate 10.08%",
     "1978-01-10",
     5000.00,
     {{{"1978-02-10", 250.00}, {"1978-03-10", 230.00, 23, "monthly"}}},
     "monthly",
     12.0,
     1,
     0.0,
     "10.08%"},
    {"(c)(2)(ii)",
     "Payments every 4 weeks (long first period and irregular first payment): amount advanced "
     "$400, first payment $39.50 on 4-20-78, then 11 payments of $38.31 from 5-18-78, advance "
     "3-18-78 (33 days); annual percentage rate 28.50%",
     "1978-03-18",
     400.00,
     {{{"1978-04-20", 39.50}, {"1978-05-18", 38.31, 11, "every-four-weeks"}}},
     "every-four-weeks",
     13.0,
     1,
     5.0 / 28.0,
     "28.50%"},
    {"(c)(3)(i)",
     "Monthly payments (regular first period and irregular final payment): amount advanced "
     "$5,000, 23 payments of $230 from 2-10-78 and a final payment of $280 on 1-10-80, advance "
     "1-10-78; annual percentage rate 10.50%",
     "1978-01-10",
     5000.00,
     {{{"1978-02-10", 230.00, 23, "monthly"}, {"1980-01-10", 280.00}}},
     "monthly",
     12.0,
     1,
     0.0,
     "10.50%"},
    {"(c)(3)(ii)",
     "Payments every 2 weeks (short first period and irregular final payment): amount advanced "
     "$200, 19 payments of $9.50 from 4-11-78 and a final payment of $30 on 1-2-79, advance "
     "4-3-78 (8 days); annual percentage rate 12.22%",
     "1978-04-03",
     200.00,
     {{{"1978-04-11", 9.50, 19, "every-two-weeks"}, {"1979-01-02", 30.00}}},
     "every-two-weeks",
     26.0,
     0,
     8.0 / 14.0,
     "12.22%"},
    {"(c)(4)(i)",
     "Monthly payments (regular first period, irregular first payment and irregular final "
     "payment): amount advanced $5,000, first payment $250 on 2-10-78, 22 payments of $230 from "
     "3-10-78, final payment $280 on 1-10-80, advance 1-10-78; annual percentage rate 10.90%",
     "1978-01-10",
     5000.00,
     {{{"1978-02-10", 250.00}, {"1978-03-10", 230.00, 22, "monthly"}, {"1980-01-10", 280.00}}},
     "monthly",
     12.0,
     1,
     0.0,
     "10.90%"},
    {"(c)(4)(ii)",
     "Payments every two months (short first period, irregular first payment and irregular "
     "final payment): amount advanced $8,000, first payment $449.36 on 3-1-78, 18 payments of "
     "$465 from 5-1-78, final payment $200 on 5-1-81, advance 1-10-78 (1 month and 22 days: 52 "
     "days); annual percentage rate 7.30%",
     "1978-01-10",
     8000.00,
     {{{"1978-03-01", 449.36},
       {"1978-05-01", 465.00, 18, "every-two-months"},
       {"1981-05-01", 200.00}}},
     "every-two-months",
     6.0,
     0,
     52.0 / 60.0,
     "7.30%"},
    {"(c)(5)(i)",
     "Single advance, single payment (term of less than 1 year, measured in days): amount "
     "advanced $1,000, payment $1,080, advance 1-3-78, payment 9-15-78, unit-period 255 days, "
     "unit-periods per year 365/255; annual percentage rate 11.45%",
     "1978-01-03",
     1000.00,
     {{{"1978-09-15", 1080.00}}},
     "255 days",
     365.0 / 255.0,
     1,
     0.0,
     "11.45%"},
    {"(c)(5)(ii)",
     "Single advance, single payment (term of less than 1 year, measured in exact months): "
     "amount advanced $1,000, payment $1,044, advance 7-15-78, payment 4-15-79, unit-period "
     "9 months, unit-periods per year 12/9; annual percentage rate 5.87%",
     "1978-07-15",
     1000.00,
     {{{"1979-04-15", 1044.00}}},
     "9 months",
     12.0 / 9.0,
     1,
     0.0,
     "5.87%"},
    {"(c)(5)(iii)",
     "Single advance, single payment (term of more than 1 year, measured in exact years): amount "
     "advanced $1,000, payment $1,135, advance 3-1-78, payment 3-1-80, unit-period 1 year, "
     "t = 2; annual percentage rate 6.54%",
     "1978-03-01",
     1000.00,
     {{{"1980-03-01", 1135.00}}},
     "annually",
     1.0,
     2,
     0.0,
     "6.54%"},
};

} // namespace ravelle::appj::testing
