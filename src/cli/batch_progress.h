// The progress line of "ravelle-cli batch" on a terminal: a bar when the input's size is known,
// the rows done, the rows per second and the time left, redrawn in place on standard error.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace ravelle::cli {

// "[#########-----------]  45%  45,000 rows  21,345 rows/s  0:03 left"; without the bar, the
// percentage and the time left when `fractionRead` is unknown (a pipe), and without the speed
// before any time has passed.
std::string ProgressLine(std::size_t rows, double seconds, std::optional<double> fractionRead);

// "10,000 rows: 9,990 ok, 8 refused, 1 gave-up, 1 stopped (2.1 s)", the counts of none left out.
struct StatusCounts {
    std::size_t ok = 0;
    std::size_t refused = 0;
    std::size_t gaveUp = 0;
    std::size_t stopped = 0;
    std::size_t rows() const { return ok + refused + gaveUp + stopped; }
};
std::string SummaryLine(const StatusCounts& counts, double seconds);

// Redraws the line on `terminal` at most ten times a second, and ends it with the summary.
class ProgressDisplay {
public:
    // `inputBytes`: the input's size when known.
    ProgressDisplay(std::ostream& terminal, std::optional<std::uint64_t> inputBytes);

    void Update(std::size_t rows, std::uint64_t bytesRead);
    void Finish(const StatusCounts& counts);

private:
    double elapsed() const;

    std::ostream& terminal_;
    std::optional<std::uint64_t> inputBytes_;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point lastDrawn_;
    std::size_t lastWidth_ = 0;
};

} // namespace ravelle::cli
