// RunInOrder: results in the order of the items whatever order the threads finish in, never
// more items in flight than the window, and a failure anywhere ends the run with that failure.
#include "cli/ordered_runner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace ravelle::cli {
namespace {

// Work whose cost varies from item to item, so that later items often finish first.
double uneven(int item) {
    double sum = 0.0;
    const int steps = (item * 7919) % 13 * 4000;
    for (int i = 0; i < steps; ++i) {
        sum += std::sqrt(static_cast<double>(i + item));
    }
    return sum;
}

struct OrderedRun {
    std::vector<int> delivered;
    std::size_t mostInFlight = 0;
};

OrderedRun runItems(int count, const OrderedRunSettings& settings) {
    OrderedRun run;
    int read = 0;
    RunInOrder<int, std::pair<int, double>>(
        settings,
        [&]() -> std::optional<int> {
            if (read == count) {
                return std::nullopt;
            }
            ++read;
            run.mostInFlight =
                std::max(run.mostInFlight, static_cast<std::size_t>(read) - run.delivered.size());
            return read - 1;
        },
        [](const int& item) {
            return std::pair{item, uneven(item)};
        },
        [&](std::pair<int, double>&& result) { run.delivered.push_back(result.first); });
    return run;
}

TEST(RunInOrder, DeliversEveryItemInOrderWithinTheWindow) {
    const struct {
        OrderedRunSettings settings;
        int items;
    } cases[] = {
        {{.jobs = 1, .window = 1}, 50},  {{.jobs = 2, .window = 8}, 500},
        {{.jobs = 4, .window = 3}, 200}, {{.jobs = 8, .window = 64}, 1000},
        {{.jobs = 3, .window = 16}, 0},
    };
    for (const auto& c : cases) {
        const OrderedRun run = runItems(c.items, c.settings);
        std::vector<int> expected(static_cast<std::size_t>(c.items));
        for (int i = 0; i < c.items; ++i) {
            expected[static_cast<std::size_t>(i)] = i;
        }
        EXPECT_EQ(run.delivered, expected)
            << c.settings.jobs << " jobs, window " << c.settings.window;
        EXPECT_LE(run.mostInFlight, c.settings.window)
            << c.settings.jobs << " jobs, window " << c.settings.window;
    }
}

TEST(RunInOrder, AFailureInAnyStepEndsTheRunWithThatFailure) {
    enum class Step { Next, Compute, Deliver };
    for (const Step failing : {Step::Next, Step::Compute, Step::Deliver}) {
        int read = 0;
        std::vector<int> delivered;
        std::string caught;
        try {
            RunInOrder<int, int>(
                {.jobs = 3, .window = 5},
                [&]() -> std::optional<int> {
                    if (failing == Step::Next && read == 40) {
                        throw std::runtime_error("read failed");
                    }
                    return read < 100 ? std::optional(read++) : std::nullopt;
                },
                [&](const int& item) {
                    if (failing == Step::Compute && item == 40) {
                        throw std::runtime_error("compute failed");
                    }
                    return item;
                },
                [&](int&& item) {
                    if (failing == Step::Deliver && item == 40) {
                        throw std::runtime_error("deliver failed");
                    }
                    delivered.push_back(item);
                });
        } catch (const std::runtime_error& failure) {
            caught = failure.what();
        }
        const std::string expected = failing == Step::Next      ? "read failed"
                                     : failing == Step::Compute ? "compute failed"
                                                                : "deliver failed";
        EXPECT_EQ(caught, expected);
        // Nothing at or after the failing item was delivered.
        EXPECT_LE(delivered.size(), 40u) << expected;
        for (std::size_t i = 0; i < delivered.size(); ++i) {
            EXPECT_EQ(delivered[i], static_cast<int>(i)) << expected;
        }
    }
}

} // namespace
} // namespace ravelle::cli
