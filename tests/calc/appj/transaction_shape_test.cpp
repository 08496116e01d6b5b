// Regular and irregular transactions, 12 CFR 1026.22(a)(3): "an irregular transaction is one
// that includes one or more of the following features: multiple advances, irregular payment
// periods, or irregular payment amounts (other than an irregular first period or an irregular
// first or final payment)."
#include "appj_test_support.h"

#include <string>
#include <vector>

namespace ravelle::appj::testing {
namespace {

const std::optional<UnitPeriod> kMonthly = UnitPeriod::Months(1);

std::string shapeOf(std::vector<FlowLine> lines) {
    Transaction transaction;
    transaction.lines = std::move(lines);
    const AppjResult result = Computed(ComputeAppj(transaction));
    return result.shape.irregular ? result.shape.feature : "regular";
}

std::string shapeOfTimed(std::vector<TimedFlow> flows) {
    const AppjResult result = Computed(ComputeTimedAppj(UnitPeriod::Months(1), flows));
    return result.shape.irregular ? result.shape.feature : "regular";
}

TEST(TransactionShape, DecidedFromTheDatedFlows) {
    struct Case {
        const char* what;
        std::vector<FlowLine> lines;
        const char* expected;
    };
    const Case cases[] = {
        {"equal monthly payments",
         {Advance(Day(2026, 1, 10), 5000.0), Payment(Day(2026, 2, 10), 230.0, 24, kMonthly)},
         "regular"},
        {"an odd first period, an odd first and an odd final payment",
         {Advance(Day(2026, 1, 10), 5000.0), Payment(Day(2026, 3, 1), 150.0),
          Payment(Day(2026, 4, 1), 230.0, 22, kMonthly), Payment(Day(2028, 2, 1), 700.0)},
         "regular"},
        {"month ends listed one by one",
         {Advance(Day(2026, 1, 10), 1000.0), Payment(Day(2026, 1, 31), 260.0),
          Payment(Day(2026, 2, 28), 260.0), Payment(Day(2026, 3, 31), 260.0),
          Payment(Day(2026, 4, 30), 260.0)},
         "regular"},
        {"the 30th listed one by one, February 28 among them",
         {Advance(Day(2026, 1, 10), 1000.0), Payment(Day(2026, 1, 30), 260.0),
          Payment(Day(2026, 2, 28), 260.0), Payment(Day(2026, 3, 30), 260.0),
          Payment(Day(2026, 4, 30), 260.0)},
         "regular"},
        {"the 1st and the 15th listed one by one",
         {Advance(Day(2026, 1, 1), 1000.0), Payment(Day(2026, 1, 15), 130.0),
          Payment(Day(2026, 2, 1), 130.0), Payment(Day(2026, 2, 15), 130.0),
          Payment(Day(2026, 3, 1), 130.0), Payment(Day(2026, 3, 15), 130.0),
          Payment(Day(2026, 4, 1), 130.0), Payment(Day(2026, 4, 15), 130.0),
          Payment(Day(2026, 5, 1), 130.0)},
         "regular"},
        {"two advances",
         {Advance(Day(2026, 1, 10), 2500.0), Advance(Day(2026, 2, 10), 2500.0),
          Payment(Day(2026, 3, 10), 230.0, 24, kMonthly)},
         "multiple advances"},
        {"a skipped month",
         {Advance(Day(2026, 1, 10), 5000.0), Payment(Day(2026, 2, 10), 230.0, 5, kMonthly),
          Payment(Day(2026, 8, 10), 230.0, 19, kMonthly)},
         "irregular payment periods"},
        {"a larger payment in the middle",
         {Advance(Day(2026, 1, 10), 5000.0), Payment(Day(2026, 2, 10), 230.0, 12, kMonthly),
          Payment(Day(2027, 2, 10), 460.0), Payment(Day(2027, 3, 10), 230.0, 11, kMonthly)},
         "irregular payment amounts"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shapeOf(c.lines), c.expected) << c.what;
    }
}

TEST(TransactionShape, DecidedFromTimedFlows) {
    EXPECT_EQ(shapeOfTimed({{FlowKind::Advance, 1000.0, 0, 0.0},
                            {FlowKind::Payment, 100.0, 1, 0.5},
                            {FlowKind::Payment, 500.0, 2, 0.5},
                            {FlowKind::Payment, 500.0, 3, 0.5},
                            {FlowKind::Payment, 80.0, 4, 0.5}}),
              "regular");
    EXPECT_EQ(shapeOfTimed({{FlowKind::Advance, 1000.0, 0, 0.0},
                            {FlowKind::Payment, 400.0, 1, 0.0},
                            {FlowKind::Payment, 400.0, 2, 0.0},
                            {FlowKind::Payment, 400.0, 4, 0.0}}),
              "irregular payment periods");
    EXPECT_EQ(shapeOfTimed({{FlowKind::Advance, 1000.0, 0, 0.0},
                            {FlowKind::Payment, 300.0, 1, 0.0},
                            {FlowKind::Payment, 300.0, 2, 0.0},
                            {FlowKind::Payment, 400.0, 3, 0.0},
                            {FlowKind::Payment, 300.0, 4, 0.0}}),
              "irregular payment amounts");
    EXPECT_EQ(shapeOfTimed({{FlowKind::Advance, 500.0, 0, 0.0},
                            {FlowKind::Advance, 500.0, 1, 0.0},
                            {FlowKind::Payment, 1100.0, 2, 0.0}}),
              "multiple advances");
}

} // namespace
} // namespace ravelle::appj::testing
