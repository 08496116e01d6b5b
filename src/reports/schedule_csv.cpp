// The schedule of payments as CSV.
#include "reports/schedule_csv.h"

#include "common/display_format.h"
#include "reports/schedule_lines.h"

#include <csv.h>

#include <initializer_list>

namespace ravelle::reports {
namespace {

constexpr const char* kRowEnd = "\r\n";

// A text field, always quoted, with its quotes doubled.
std::string textField(std::string_view text) {
    std::string field(2 * text.size() + 2, '\0');
    field.resize(csv_write(field.data(), field.size(), text.data(), text.size()));
    return field;
}

std::string amountField(double amount) {
    return Format(amount, "0.00");
}

void addRow(std::string& csv, std::initializer_list<std::string> fields) {
    bool first = true;
    for (const std::string& field : fields) {
        if (!first) {
            csv += ',';
        }
        csv += field;
        first = false;
    }
    csv += kRowEnd;
}

} // namespace

std::string ScheduleCsv(const til::TilLoan& loan) {
    const Schedule schedule = ComputeSchedule(loan);
    std::string csv;
    addRow(csv, {textField("Payment Number"), textField(schedule.monthly ? "Year" : "Period"),
                 textField(schedule.monthly ? "Month" : "Payment in Period"), textField("Payment"),
                 textField("Interest"), textField("Principal"), textField("Remaining Balance")});
    for (const ScheduleBlock& block : schedule.blocks) {
        for (const ScheduleLine& line : block.lines) {
            addRow(csv, {std::to_string(line.number), std::to_string(block.number),
                         std::to_string(line.lineInBlock), amountField(line.payment),
                         amountField(line.interest), amountField(line.principal),
                         amountField(line.balance)});
        }
    }
    addRow(csv, {textField(schedule.monthly ? "Totals for all years" : "Totals for all periods"),
                 "", "", "", amountField(schedule.interest), amountField(schedule.principal), ""});
    return csv;
}

} // namespace ravelle::reports
