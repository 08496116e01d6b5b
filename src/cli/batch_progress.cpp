// The progress line of "ravelle-cli batch".
#include "cli/batch_progress.h"

#include "common/display_format.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace ravelle::cli {
namespace {

constexpr int kBarWidth = 20;
constexpr auto kRedrawEvery = std::chrono::milliseconds(100);

std::string count(std::size_t value) {
    return Format(static_cast<double>(value), "#,##0");
}

// "0:03", "12:40", "1:02:05".
std::string duration(double seconds) {
    const auto whole = static_cast<long long>(std::ceil(std::max(seconds, 0.0)));
    const long long hours = whole / 3600;
    const long long minutes = whole / 60 % 60;
    const long long rest = whole % 60;
    std::string text = hours > 0 ? std::to_string(hours) + ":" : "";
    text += hours > 0 && minutes < 10 ? "0" : "";
    text += std::to_string(minutes) + ":";
    text += rest < 10 ? "0" : "";
    return text + std::to_string(rest);
}

} // namespace

std::string ProgressLine(std::size_t rows, double seconds, std::optional<double> fractionRead) {
    std::string line;
    if (fractionRead) {
        const double fraction = std::clamp(*fractionRead, 0.0, 1.0);
        const int filled = static_cast<int>(fraction * kBarWidth);
        line.assign(1, '[');
        line.append(static_cast<std::size_t>(filled), '#');
        line.append(static_cast<std::size_t>(kBarWidth - filled), '-');
        line += "] ";
        const std::string percent = std::to_string(static_cast<int>(fraction * 100.0)) + "%";
        line += std::string(4 - percent.size(), ' ') + percent + "  ";
    }
    line += count(rows) + " rows";
    if (seconds > 0.0) {
        line += "  " + count(static_cast<std::size_t>(rows / seconds)) + " rows/s";
        if (fractionRead && *fractionRead > 0.0) {
            const double fraction = std::min(*fractionRead, 1.0);
            line += "  " + duration(seconds * (1.0 - fraction) / fraction) + " left";
        }
    }
    return line;
}

std::string SummaryLine(const StatusCounts& counts, double seconds) {
    std::string line = count(counts.rows()) + (counts.rows() == 1 ? " row" : " rows");
    std::string parts;
    const auto add = [&parts](std::size_t value, const char* word) {
        if (value > 0) {
            parts += parts.empty() ? ": " : ", ";
            parts += count(value) + " " + word;
        }
    };
    add(counts.ok, "ok");
    add(counts.refused, "refused");
    add(counts.gaveUp, "gave-up");
    add(counts.stopped, "stopped");
    return line + parts + " (" + Format(seconds, "0.0") + " s)";
}

ProgressDisplay::ProgressDisplay(std::ostream& terminal, std::optional<std::uint64_t> inputBytes)
    : terminal_(terminal), inputBytes_(inputBytes), start_(std::chrono::steady_clock::now()),
      lastDrawn_(start_ - kRedrawEvery) {}

double ProgressDisplay::elapsed() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void ProgressDisplay::Update(std::size_t rows, std::uint64_t bytesRead) {
    const auto now = std::chrono::steady_clock::now();
    if (now - lastDrawn_ < kRedrawEvery) {
        return;
    }
    lastDrawn_ = now;
    std::optional<double> fraction;
    if (inputBytes_ && *inputBytes_ > 0) {
        fraction = static_cast<double>(bytesRead) / static_cast<double>(*inputBytes_);
    }
    const std::string line = ProgressLine(rows, elapsed(), fraction);
    // Blanks wipe what a longer line before left behind.
    terminal_ << '\r' << line
              << std::string(lastWidth_ > line.size() ? lastWidth_ - line.size() : 0, ' ')
              << std::flush;
    lastWidth_ = line.size();
}

void ProgressDisplay::Finish(const StatusCounts& counts) {
    const std::string line = SummaryLine(counts, elapsed());
    terminal_ << '\r' << line
              << std::string(lastWidth_ > line.size() ? lastWidth_ - line.size() : 0, ' ') << '\n'
              << std::flush;
}

} // namespace ravelle::cli
