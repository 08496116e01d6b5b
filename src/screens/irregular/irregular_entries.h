// The entries of the Irregular Payments screen as one plain record of typed texts (what a case
// file saves and restores), and their reading into the engine's transaction and the disclosed
// figures through the cell readers, with the place of the first entry refused. No Qt.
#pragma once

#include "calc/appj/appj_engine.h"
#include "calc/tolerance/disclosure_tolerance.h"
#include "common/calendar_date.h"

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

namespace ravelle::irregular {

struct AdvanceRow {
    std::string date;
    std::string amount;
    friend bool operator==(const AdvanceRow&, const AdvanceRow&) = default;
};

// One payment (count empty or 1) or a series of `count` payments at `frequency`.
struct PaymentRow {
    std::string date; // the first (or only) date
    std::string amount;
    std::string count;
    std::string frequency; // a frequency word, or empty for one payment
    friend bool operator==(const PaymentRow&, const PaymentRow&) = default;
};

// Every field and table row of the screen as typed (or as shown once accepted).
struct IrregularEntries {
    std::string startDate; // empty: the finance charge begins with the first advance
    bool securedByDwelling = false;
    std::string disclosedApr;
    std::string disclosedFinanceCharge;
    std::vector<AdvanceRow> advances{AdvanceRow{}};
    std::vector<PaymentRow> payments{PaymentRow{}};
    friend bool operator==(const IrregularEntries&, const IrregularEntries&) = default;
};

// Where an entry stands on the screen.
enum class EntryField { StartDate, DisclosedApr, DisclosedFinanceCharge, Advances, Payments };
struct EntryPlace {
    EntryField field = EntryField::StartDate;
    std::size_t row = 0; // in the advances or payments table
    int column = 0;      // AdvanceColumn or PaymentColumn
};

// The table columns.
enum AdvanceColumn { kAdvanceDate = 0, kAdvanceAmount = 1, kAdvanceColumns = 2 };
enum PaymentColumn {
    kPaymentDate = 0,
    kPaymentAmount = 1,
    kPaymentCount = 2,
    kPaymentFrequency = 3,
    kPaymentColumns = 4
};

// A transaction ready for the engine: its lines (advances first, then payments, in table order,
// rows left wholly empty skipped), the table row of each line, and the disclosed figures.
struct IrregularInput {
    appj::Transaction transaction;
    std::vector<EntryPlace> linePlaces;
    tolerance::Disclosed disclosed;
};

struct EntryRefusal {
    EntryPlace place;
    std::string message;
    std::string title;
    int style = 0;
};

// Reads every entry; the first one refused stops the reading. Besides the cells' own rules: a
// row with some cells filled needs its date and its amount, a series (count above 1) needs a
// frequency, and a frequency needs a count above 1.
std::variant<IrregularInput, EntryRefusal> ReadEntries(const IrregularEntries& entries,
                                                       const CalendarDate& today);

// The place on the screen of an engine refusal about line `line` of `input`; none for a refusal
// about the whole transaction.
std::optional<EntryPlace> PlaceOfLine(const IrregularInput& input, std::optional<std::size_t> line);

// The number of payments and their total over the payment rows whose amount and count read
// (an empty count is one payment), as the screen shows them while the user types.
struct PaymentTotals {
    long long count = 0;
    double total = 0.0;
};
PaymentTotals TotalsOfPayments(const std::vector<PaymentRow>& rows);

// The texts the screen shows for a computed transaction.
struct ResultTexts {
    std::string unitPeriod;         // "monthly"
    std::string unitPeriodsPerYear; // "12"
    std::string apr2;               // "9.69%"
    std::string apr4;               // "9.6857%"
    std::string amountFinanced;     // "5,000.00"
    std::string financeCharge;
    std::string totalOfPayments;
    std::string transaction; // "Regular: 12 CFR 1026.22(a)(2)" / "Irregular (...): ..."
    std::string verdicts;    // the verdict sentences, one a line; empty without disclosure
};
ResultTexts ResultTextsOf(const appj::AppjResult& result, const tolerance::Verdicts& verdicts);

// "Payments: 24    Total of payments: 5,520.00"
std::string PaymentTotalsText(const PaymentTotals& totals);

} // namespace ravelle::irregular
