// The schedule of payments. Each payment line recomputes interest, principal and balance from
// the loan's periodic rate:
//   I = B x i                       (the first payment of an irregular first period of d days,
//                                    L in a regular one: up to two periods, I = B x (i / L) x d;
//                                    longer, I = B x (G - 1), G the growth over the first period
//                                    that the APR's present value divides by, present_value.h)
//   A = the first payment for j = 1, the regular payment P after; the last payment becomes
//       P = RoundDec(B + I), so that it pays the balance off
//   R = A - I
//   B = RoundDec(RoundDec(B) - RoundDec(R))
// I and R are printed unrounded (shown to cents); the block and loan totals add the values
// rounded to cents with RoundDec.
//
// Pages: two blocks on the first page and three on every later one, and a block that would
// reach below the printable area (the last block with the loan totals under it) goes whole to
// the next page under that page's headings.
#include "reports/schedule_report.h"

#include "calc/til/present_value.h"
#include "calc/til/result_texts.h"
#include "common/checked_arithmetic.h"
#include "common/display_format.h"
#include "common/round_dec.h"
#include "reports/loan_facts.h"

#include <string>

namespace ravelle::reports {

namespace {

constexpr int kStepLeftX = 360;
constexpr int kStep = 270;
constexpr float kFirstPageTop = 400;
constexpr float kLabelRight = 7320;
constexpr float kValueRight = 9320;
constexpr int kFirstPageBlocks = 2;
constexpr int kLaterPageBlocks = 3;

double Cents(double value) {
    return RoundDec(value, -2);
}

class ScheduleCopy {
public:
    ScheduleCopy(PrinterSurface& surface, const til::TilLoan& loan, ReportContext& context,
                 double topOffset)
        : surface_(surface), loan_(loan), context_(context), topOffset_(topOffset),
          monthly_(loan.LengthofPeriod == 30), balance_(loan.presval), payment_(loan.Pmnt) {}

    void print() {
        surface_.setFontName("Courier New");
        surface_.setBold(true);
        surface_.print(" ");
        surface_.endLine();
        surface_.setBold(false);
        surface_.setFontSize(12);
        printFirstPageTitle();
        printFacts();
        printFirstPageHeadings();
        printBlocks();
        printLoanTotals();
    }

private:
    void step() { StepDown(surface_, kStep, kStepLeftX); }

    void printPageLine() {
        surface_.column(5);
        surface_.print("Schedule of Payments");
        surface_.column(69);
        surface_.print("Page:");
        surface_.printNumber(page_);
        surface_.endLine();
    }

    void printFirstPageTitle() {
        surface_.setCurrentY(static_cast<float>(kFirstPageTop + topOffset_));
        surface_.endLine();
        printPageLine();
        surface_.endLine();
        surface_.column(5);
        surface_.print("Prepared using software associated with the");
        surface_.endLine();
        surface_.column(5);
        surface_.print("publications of the Corvath");
        surface_.endLine();
        surface_.endLine();
        surface_.column(5);
        surface_.print(TodayText(context_.today));
    }

    void printFacts() {
        const til::TilLoan& loan = loan_;
        step();
        step();
        for (const std::string* caseLine : {&context_.state.CaseLine1, &context_.state.CaseLine2}) {
            if (!caseLine->empty()) {
                surface_.column(5);
                surface_.print(*caseLine);
                step();
            }
        }
        for (const LoanFact& fact : LoanFacts(loan, FinalPaymentNa::WhenRegularOrZero)) {
            step();
            PrintRightAligned(surface_, fact.label, kLabelRight);
            PrintRightAligned(surface_, fact.value, kValueRight);
        }
        step();
        // The APR value starts where its three-decimal text would start to end at the value
        // edge, so the four-decimal text reaches one character beyond it.
        const double apr = til::AprFraction(loan.testrate, loan.ratedivisor);
        PrintRightAligned(surface_, "Annual Percentage Rate (APR):", kLabelRight);
        surface_.setCurrentX(kValueRight - surface_.textWidth(Format(apr, "###.000%")));
        surface_.print(Format(apr, "###.0000%"));
        surface_.print(" (" + Format(apr, "###.00%") + ")");
    }

    void printFirstPageHeadings() {
        step();
        surface_.endLine();
        surface_.endLine();
        surface_.print(
            "    Pmt                             Applied To     Applied To      Remaining");
        surface_.endLine();
        surface_.print(
            monthly_
                ? "     #     Month      Payment       Interest       Principal       Balance"
                : "     #                Payment       Interest       Principal       Balance");
        surface_.endLine();
    }

    void printLaterPageHeadings() {
        surface_.endLine();
        surface_.endLine();
        printPageLine();
        surface_.print("                                    Amount         Amount");
        surface_.endLine();
        surface_.print(
            "    Pmt                             Applied To     Applied To      Remaining");
        surface_.endLine();
        surface_.print(
            monthly_
                ? "     #     Month     Payment        Interest       Principal       Balance"
                : "     #               Payment        Interest       Principal       Balance");
        surface_.endLine();
    }

    // Payments per block: numlines, or the whole loan in one block when numlines is not set.
    double paymentsPerBlock() const {
        return loan_.numlines > 0 ? static_cast<double>(loan_.numlines) : loan_.NumMonths;
    }

    // The payment lines of the block that begins with the next payment.
    long linesInNextBlock() const {
        long lines = 0;
        for (int line = 1; line <= paymentsPerBlock() && paymentNumber_ + lines <= loan_.NumMonths;
             ++line) {
            ++lines;
        }
        return lines;
    }

    // Whether a block of `lines` payments, with the loan totals when it is the last, still ends
    // within the printable area from the current line on: a blank line, the block heading, the
    // payments, a blank line and the block totals.
    bool nextBlockFits(long lines) {
        const float height = surface_.printableHeight();
        if (height <= 0.0f) {
            return true;
        }
        const bool last = paymentNumber_ + lines > loan_.NumMonths;
        const long blockLines = lines + 4 + (last ? 1 : 0);
        return surface_.currentY() + static_cast<float>(blockLines) * surface_.lineHeight() <=
               height;
    }

    void startLaterPage() {
        ++page_;
        surface_.newPage();
        printLaterPageHeadings();
    }

    void printBlocks() {
        const double payments = loan_.NumMonths;
        const double perBlock = paymentsPerBlock();
        int block = 1;
        int blocksOnPage = 0;
        while (paymentNumber_ <= payments) {
            if (blocksOnPage > 0 && !nextBlockFits(linesInNextBlock())) {
                startLaterPage();
                blocksOnPage = 0;
            }
            surface_.endLine();
            surface_.print(monthly_ ? "  Year #" : "  Period #");
            surface_.printNumber(block);
            surface_.endLine();
            for (int line = 1; line <= perBlock && paymentNumber_ <= payments; ++line) {
                printPaymentLine(line);
                ++paymentNumber_;
            }
            surface_.endLine();
            surface_.print(monthly_ ? "        Totals for year " + std::to_string(block) + ":"
                                    : std::string("        Totals for this period:"));
            PrintRightAligned(surface_, Format(blockInterest_, "$#,###,###.00"), 6400);
            PrintRightAligned(surface_, Format(blockPrincipal_, "$##,####,###.00"), 8600);
            surface_.endLine();
            loanInterest_ = Cents(loanInterest_) + Cents(blockInterest_);
            loanPrincipal_ = Cents(loanPrincipal_) + Cents(blockPrincipal_);
            blockInterest_ = 0;
            blockPrincipal_ = 0;

            ++blocksOnPage;
            const int pageBlocks = page_ == 1 ? kFirstPageBlocks : kLaterPageBlocks;
            if (paymentNumber_ <= payments && blocksOnPage == pageBlocks) {
                startLaterPage();
                blocksOnPage = 0;
            }
            ++block;
        }
    }

    // The interest of payment j on the balance before it (formulas at the top of this file).
    double interestOf(long j) const {
        const til::TilLoan& loan = loan_;
        if (j != 1 || loan.FirstPerDays == loan.LengthofPeriod) {
            return checked::Finite(balance_ * loan.testrate);
        }
        if (loan.FirstPerDays > 2 * loan.LengthofPeriod) {
            const til::FirstPeriod first =
                til::SplitFirstPeriod(loan.FirstPerDays, loan.LengthofPeriod);
            const double growth = til::FirstPeriodGrowth(
                loan.testrate, loan.testrate * first.FirstPeriodFraction, first.WholeFirstPeriods);
            return checked::Finite(balance_ * (growth - 1.0));
        }
        return checked::Finite(balance_ * checked::Divide(loan.testrate, loan.LengthofPeriod) *
                               loan.FirstPerDays);
    }

    void printPaymentLine(int line) {
        const til::TilLoan& loan = loan_;
        const long j = paymentNumber_;
        const double interest = interestOf(j);
        if (j >= loan.NumMonths) {
            payment_ = Cents(balance_ + interest);
        }
        const double amount = j == 1 ? loan.IrregPmt : payment_;
        const double principal = amount - interest;
        blockInterest_ = Cents(blockInterest_) + Cents(interest);
        blockPrincipal_ = Cents(blockPrincipal_) + Cents(principal);
        balance_ = Cents(Cents(balance_) - Cents(principal));

        PrintRightAligned(surface_, Format(static_cast<double>(j), "###"), 1000);
        PrintRightAligned(surface_, Format(line, "##"), 2000);
        PrintRightAligned(surface_, Format(amount, "$###,###.00"), 4200);
        PrintRightAligned(surface_, Format(interest, "$###,###.00"), 6400);
        PrintRightAligned(surface_, Format(principal, "$###,###.00"), 8600);
        PrintRightAligned(surface_, Format(balance_, "$#,###,###.00"), 10900);
        surface_.endLine();
    }

    void printLoanTotals() {
        surface_.print(monthly_ ? "        Totals for all years: "
                                : "        Totals for all periods:");
        PrintRightAligned(surface_, Format(loanInterest_, "$#,###,###.00"), 6400);
        PrintRightAligned(surface_, Format(loanPrincipal_, "$##,####,###.00"), 8600);
        surface_.endLine();
    }

    PrinterSurface& surface_;
    const til::TilLoan& loan_;
    ReportContext& context_;
    double topOffset_;
    bool monthly_;
    double balance_;
    double payment_;
    long paymentNumber_ = 1;
    int page_ = 1;
    double blockInterest_ = 0;
    double blockPrincipal_ = 0;
    double loanInterest_ = 0;
    double loanPrincipal_ = 0;
};

} // namespace

double ScheduleTopOffset(std::string_view line18) {
    const double value = PrintOffsetFromSetting(line18);
    struct Shift {
        double line18;
        double offset;
    };
    constexpr Shift kShifts[] = {{150, -200}, {300, -150}, {450, -100}, {600, 0},
                                 {700, 25},   {800, 50},   {900, 75}};
    for (const Shift& shift : kShifts) {
        if (value == shift.line18) {
            return shift.offset;
        }
    }
    return 0;
}

void SetNumlinesFromPeriod(til::TilLoan& loan) {
    if (loan.LengthofPeriod == 30 || loan.LengthofPeriod == 28) {
        loan.numlines = 12;
    } else if (loan.LengthofPeriod == 7 || loan.LengthofPeriod == 14) {
        loan.numlines = 13;
    }
}

void PrintScheduleNew(PrinterSurface& surface, const til::TilLoan& loan, ReportContext& context) {
    const double topOffset = ScheduleTopOffset(context.settingsLine18);
    surface.setDocumentTitle(DocumentTitle("Schedule of Payments", context.state));
    PrintReportDocument(surface, context.host, [&](PrinterSurface& page) {
        const int copies = context.state.PrintCopies;
        for (int copy = 1; copy <= copies; ++copy) {
            ScheduleCopy(page, loan, context, topOffset).print();
            if (copy < copies) {
                page.newPage();
            }
        }
        return true;
    });
}

} // namespace ravelle::reports
