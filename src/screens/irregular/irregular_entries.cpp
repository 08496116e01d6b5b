// Reading the Irregular Payments screen's entries.
#include "screens/irregular/irregular_entries.h"

#include "common/display_format.h"
#include "common/number_reading.h"
#include "screens/irregular/irregular_cells.h"

#include <cmath>

namespace ravelle::irregular {
namespace {

constexpr int kStopStyle = 16;

struct Refused {
    EntryRefusal refusal;
};

bool blank(const std::string& text) {
    return text.find_first_not_of(' ') == std::string::npos;
}

std::string rowName(EntryField field, std::size_t row) {
    return std::string(field == EntryField::Advances ? "Advance" : "Payment row") + " " +
           std::to_string(row + 1);
}

// The reading of one cell, or the refusal that stops the reading.
CellReading cell(CellKind kind, const std::string& text, const EntryPlace& place,
                 const CalendarDate& today) {
    CellReading reading = ReadCell(kind, text, today);
    if (!reading.accepted) {
        throw Refused{{place, reading.message, reading.title, reading.style}};
    }
    return reading;
}

[[noreturn]] void refuse(const EntryPlace& place, std::string message) {
    throw Refused{{place, std::move(message), "Sorry but . . .", kStopStyle}};
}

appj::FlowLine readRow(appj::FlowKind kind, EntryField field, std::size_t row,
                       const std::string& date, const std::string& amount, const std::string& count,
                       const std::string& frequency, const CalendarDate& today) {
    const auto place = [&](int column) { return EntryPlace{field, row, column}; };
    const int amountColumn = field == EntryField::Advances ? static_cast<int>(kAdvanceAmount)
                                                           : static_cast<int>(kPaymentAmount);
    const CellReading dateCell = cell(CellKind::Date, date, place(kPaymentDate), today);
    const CellReading amountCell = cell(CellKind::Amount, amount, place(amountColumn), today);
    const CellReading countCell = cell(CellKind::Count, count, place(kPaymentCount), today);
    const CellReading frequencyCell =
        cell(CellKind::Frequency, frequency, place(kPaymentFrequency), today);
    if (!dateCell.holdsValue) {
        refuse(place(kPaymentDate), rowName(field, row) + " has no date.");
    }
    if (!amountCell.holdsValue) {
        refuse(place(amountColumn), rowName(field, row) + " has no amount.");
    }
    appj::FlowLine line;
    line.kind = kind;
    line.date = dateCell.date;
    line.amount = amountCell.number;
    line.count = countCell.holdsValue ? static_cast<int>(countCell.number) : 1;
    if (!frequencyCell.shownText.empty()) {
        line.frequency = FrequencyNamed(frequencyCell.shownText);
    }
    if (line.count > 1 && !line.frequency) {
        refuse(place(kPaymentFrequency), rowName(field, row) + " is a series of " +
                                             std::to_string(line.count) +
                                             " payments: choose how often they fall due.");
    }
    if (line.count == 1 && line.frequency) {
        refuse(place(kPaymentCount), rowName(field, row) + " has a frequency: give the number "
                                                           "of payments in the series.");
    }
    return line;
}

IrregularInput readAll(const IrregularEntries& entries, const CalendarDate& today) {
    IrregularInput input;
    const CellReading start =
        cell(CellKind::Date, entries.startDate, {EntryField::StartDate}, today);
    if (start.holdsValue) {
        input.transaction.start = start.date;
    }
    for (std::size_t row = 0; row < entries.advances.size(); ++row) {
        const AdvanceRow& advance = entries.advances[row];
        if (blank(advance.date) && blank(advance.amount)) {
            continue;
        }
        input.transaction.lines.push_back(readRow(appj::FlowKind::Advance, EntryField::Advances,
                                                  row, advance.date, advance.amount, "", "",
                                                  today));
        input.linePlaces.push_back({EntryField::Advances, row, kAdvanceDate});
    }
    for (std::size_t row = 0; row < entries.payments.size(); ++row) {
        const PaymentRow& payment = entries.payments[row];
        if (blank(payment.date) && blank(payment.amount) && blank(payment.count) &&
            blank(payment.frequency)) {
            continue;
        }
        input.transaction.lines.push_back(readRow(appj::FlowKind::Payment, EntryField::Payments,
                                                  row, payment.date, payment.amount, payment.count,
                                                  payment.frequency, today));
        input.linePlaces.push_back({EntryField::Payments, row, kPaymentDate});
    }
    input.disclosed.securedByDwelling = entries.securedByDwelling;
    const CellReading apr =
        cell(CellKind::DisclosedApr, entries.disclosedApr, {EntryField::DisclosedApr}, today);
    if (apr.holdsValue) {
        input.disclosed.apr = apr.number;
        input.disclosed.aprDecimals = apr.decimals;
    }
    const CellReading financeCharge =
        cell(CellKind::DisclosedAmount, entries.disclosedFinanceCharge,
             {EntryField::DisclosedFinanceCharge}, today);
    if (financeCharge.holdsValue) {
        input.disclosed.financeCharge = financeCharge.number;
    }
    return input;
}

std::string money(double amount) {
    return Format(amount, "#,##0.00");
}

} // namespace

std::variant<IrregularInput, EntryRefusal> ReadEntries(const IrregularEntries& entries,
                                                       const CalendarDate& today) {
    try {
        return readAll(entries, today);
    } catch (const Refused& refused) {
        return refused.refusal;
    }
}

std::optional<EntryPlace> PlaceOfLine(const IrregularInput& input,
                                      std::optional<std::size_t> line) {
    if (!line || *line >= input.linePlaces.size()) {
        return std::nullopt;
    }
    return input.linePlaces[*line];
}

PaymentTotals TotalsOfPayments(const std::vector<PaymentRow>& rows) {
    PaymentTotals totals;
    long long cents = 0;
    const CalendarDate noYear;
    for (const PaymentRow& row : rows) {
        const CellReading amount = ReadCell(CellKind::Amount, row.amount, noYear);
        const CellReading count = ReadCell(CellKind::Count, row.count, noYear);
        if (!amount.holdsValue || !count.accepted) {
            continue;
        }
        const long long payments = count.holdsValue ? static_cast<long long>(count.number) : 1;
        totals.count += payments;
        cents += payments * std::llround(amount.number * 100.0);
    }
    totals.total = static_cast<double>(cents) / 100.0;
    return totals;
}

std::string PaymentTotalsText(const PaymentTotals& totals) {
    return "Payments: " + Format(static_cast<double>(totals.count), "#,##0") +
           "    Total of payments: " + money(totals.total);
}

ResultTexts ResultTextsOf(const appj::AppjResult& result, const tolerance::Verdicts& verdicts) {
    ResultTexts texts{
        .unitPeriod = result.unitPeriod.Text(),
        .unitPeriodsPerYear = NumberText(result.unitPeriodsPerYear),
        .apr2 = Format(result.apr / 100.0, "#0.00%"),
        .apr4 = Format(result.apr / 100.0, "#0.0000%"),
        .amountFinanced = money(result.amountFinanced),
        .financeCharge = money(result.financeCharge),
        .totalOfPayments = money(result.totalOfPayments),
        .transaction = result.shape.irregular
                           ? "Irregular (" + result.shape.feature + "): 12 CFR 1026.22(a)(3)"
                           : "Regular: 12 CFR 1026.22(a)(2)",
        .verdicts = {},
    };
    for (const std::optional<tolerance::Verdict>* verdict :
         {&verdicts.apr, &verdicts.financeCharge}) {
        if (verdict->has_value()) {
            texts.verdicts += (texts.verdicts.empty() ? "" : "\n") + (*verdict)->sentence;
        }
    }
    return texts;
}

} // namespace ravelle::irregular
