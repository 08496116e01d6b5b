// Expanding a line of a transaction into its dated flows.
#include "calc/appj/flow_lines.h"

#include <string>

namespace ravelle::appj {
namespace {

constexpr int kLastYear = 9999;

std::string lineName(const FlowLine& line) {
    std::string name = line.kind == FlowKind::Advance ? "The advance" : "The payment";
    if (!line.date.isNone()) {
        name += " of " + FormatLongDate(line.date);
    }
    return name;
}

Refusal refuse(const FlowLine& line, std::size_t lineIndex, const std::string& why) {
    return {lineName(line) + " " + why, lineIndex};
}

// Date `index` (from 0) of a series of the line's frequency, with the day of the month it keeps.
struct SeriesDate {
    CivilDate date;
    int monthDay = 1;
};

class SeriesDates {
public:
    explicit SeriesDates(const FlowLine& line)
        : line_(line), first_(CivilDate::Of(line.date)), firstDay_(SeriesMonthDay(first_)) {
        if (line.frequency && line.frequency->kind == UnitKind::Semimonth) {
            if (line.secondDay) {
                // The first date after the first flow that falls on the second day.
                secondDay_ = *line.secondDay;
                const CivilDate sameMonth = AddMonths(first_, 0, secondDay_);
                secondAnchor_ = sameMonth > first_ ? sameMonth : AddMonths(first_, 1, secondDay_);
            } else {
                secondAnchor_ = AddDays(first_, 15);
                secondDay_ = SeriesMonthDay(secondAnchor_);
            }
        }
    }

    SeriesDate at(int index) const {
        if (!line_.frequency) {
            return {first_, first_.day};
        }
        const UnitPeriod& step = *line_.frequency;
        switch (step.kind) {
        case UnitKind::Days:
            return dayStep(static_cast<std::int64_t>(index) * step.count);
        case UnitKind::Weeks:
            return dayStep(7LL * index * step.count);
        case UnitKind::Months:
            return {AddMonths(first_, index * step.count, firstDay_), firstDay_};
        case UnitKind::Year:
            return {AddMonths(first_, index * 12, firstDay_), firstDay_};
        case UnitKind::Semimonth:
            if (index % 2 == 0) {
                return {AddMonths(first_, index / 2, firstDay_), firstDay_};
            }
            return {AddMonths(secondAnchor_, index / 2, secondDay_), secondDay_};
        }
        return {};
    }

private:
    SeriesDate dayStep(std::int64_t days) const {
        const CivilDate date = AddDays(first_, days);
        return {date, date.day};
    }

    const FlowLine& line_;
    CivilDate first_;
    int firstDay_ = 1;
    CivilDate secondAnchor_;
    int secondDay_ = 1;
};

} // namespace

const char* FlowKindWord(FlowKind kind) {
    return kind == FlowKind::Advance ? "advance" : "payment";
}

Outcome<std::vector<ScheduledFlow>> ExpandLine(const FlowLine& line, std::size_t lineIndex) {
    std::vector<ScheduledFlow> flows;
    if (std::optional<Refusal> refusal = AppendLine(line, lineIndex, flows)) {
        return *std::move(refusal);
    }
    return flows;
}

std::optional<Refusal> AppendLine(const FlowLine& line, std::size_t lineIndex,
                                  std::vector<ScheduledFlow>& flows) {
    if (line.date.isNone()) {
        return refuse(line, lineIndex, "has no date.");
    }
    if (line.count < 1 || line.count > kMaxFlows) {
        return refuse(line, lineIndex,
                      "must be repeated from 1 to " + std::to_string(kMaxFlows) + " times.");
    }
    if (line.frequency && !line.frequency->IsValid()) {
        return refuse(line, lineIndex, "has a frequency that is not a unit of time.");
    }
    if (line.count > 1 && !line.frequency) {
        return refuse(line, lineIndex,
                      "is repeated " + std::to_string(line.count) + " times but has no frequency.");
    }
    if (line.secondDay) {
        if (!line.frequency || line.frequency->kind != UnitKind::Semimonth) {
            return refuse(line, lineIndex,
                          "has a second day, which only a semimonthly series has.");
        }
        if (*line.secondDay < 1 || *line.secondDay > 31) {
            return refuse(line, lineIndex,
                          "has a second day that is not a day of the month (1 to 31).");
        }
        if (*line.secondDay == line.date.day()) {
            return refuse(line, lineIndex,
                          "has a second day equal to the day of its first date; a semimonthly "
                          "series needs two different days.");
        }
    }

    const SeriesDates dates(line);
    const std::size_t before = flows.size();
    flows.reserve(before + static_cast<std::size_t>(line.count));
    for (int index = 0; index < line.count; ++index) {
        const SeriesDate next = dates.at(index);
        if (next.date.year > kLastYear) {
            flows.resize(before);
            return refuse(line, lineIndex, "runs past the year " + std::to_string(kLastYear) + ".");
        }
        flows.push_back({line.kind, next.date, line.amount, lineIndex, next.monthDay});
    }
    return std::nullopt;
}

} // namespace ravelle::appj
