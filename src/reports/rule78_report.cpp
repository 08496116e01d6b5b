// The Rule of 78s report: the title block, then the dates, the periods, the sums of the digits
// and the money lines, each item right-aligned at its column's edge.
#include "reports/rule78_report.h"

#include "calc/rule78/rule78_display.h"
#include "common/calendar_date.h"
#include "common/display_format.h"

#include <string>

namespace ravelle::reports {
namespace {

using rule78::WholeNumberText;

constexpr const char* kMoneyPattern = "$##,###.00";
constexpr const char* kDigitSumPattern = "####";

class Rule78Page {
public:
    Rule78Page(PrinterSurface& surface, const rule78::Rule78Result& result, const ReportFont& font)
        : surface_(surface), result_(result), font_(font) {}

    void printBody() {
        const rule78::Rule78Input& input = result_.Input;
        steps(2);
        dateLine("Date on which charges started to accrue:", input.BeginDate);
        steps(1);
        dateLine("Date as of which refund is to be determined:", input.RefundDate);
        steps(1);
        dateLine("Date through which these charges were pre-calculated:", input.EndDate);

        steps(3);
        periodLine("Length of entire loan period  = ", result_.LoanDays, result_.LoanMonths);
        steps(1);
        periodLine("Time during which interest has been earned  = ", result_.EarnedDays,
                   result_.EarnedMonths);
        steps(1);
        periodLine("Time for which a refund is due  = ", result_.RefundDays, result_.RefundMonths);

        steps(3);
        sumsLine("Numerator  =", "Sum of the digits in loan refund period  =",
                 Format(result_.RefundDigitSum, kDigitSumPattern));
        steps(1);
        sumsLine("Denominator  =", "Sum of the digits in entire loan period  =",
                 Format(result_.LoanDigitSum, kDigitSumPattern));
        steps(1);
        sumsLine("Result  =", "Fraction of finance charge to be refunded  =",
                 rule78::FractionText(result_));

        const std::array<rule78::ChargeSplit, 3> charges = rule78::ChargeSplits(result_);
        steps(4);
        moneyBlock("Finance Charge", charges[0]);
        // An other charge of 0 takes no room: the next block stands where it would have.
        for (std::size_t other = 1; other < charges.size(); ++other) {
            if (charges[other].Amount > 0) {
                steps(3);
                moneyBlock("Other Charge", charges[other]);
            }
        }
    }

private:
    // A step: CurrentY one line step down, CurrentX at the left margin.
    void steps(int count) {
        for (int step = 0; step < count; ++step) {
            StepDown(surface_, font_.lineStep, kRule78LeftX);
        }
    }

    void at(const std::string& text, int rightEdge) {
        PrintRightAligned(surface_, text, static_cast<float>(rightEdge));
    }

    void dateLine(const std::string& label, const CalendarDate& date) {
        at(label, kRule78DateLabelRight);
        at(FormatShortMonthDate(date), kRule78DateRight);
    }

    void periodLine(const std::string& label, int days, double months) {
        at(label, kRule78PeriodLabelRight + font_.labelShift);
        at(WholeNumberText(days) + " days  =  ", kRule78DaysRight);
        at(WholeNumberText(months) + " months", kRule78MonthsRight);
    }

    void sumsLine(const std::string& label, const std::string& description,
                  const std::string& number) {
        at(label, kRule78SumsLabelRight + font_.sumsShift);
        at(description, kRule78SumsDescriptionRight);
        at(number, kRule78SumsNumberRight);
    }

    void moneyLine(const std::string& label, double amount) {
        at(label, kRule78MoneyLabelRight + font_.labelShift);
        at(Format(amount, kMoneyPattern), kRule78MoneyRight);
    }

    // The three money lines of a charge, one step apart.
    void moneyBlock(const std::string& charge, const rule78::ChargeSplit& split) {
        moneyLine(charge + " for entire loan period (" + WholeNumberText(result_.LoanMonths) +
                      " months)  =",
                  split.Amount);
        steps(1);
        moneyLine(charge + " earned (" + WholeNumberText(result_.EarnedMonths) + " months)  =",
                  split.Earned);
        steps(1);
        moneyLine("Refund due (" + WholeNumberText(result_.RefundMonths) + " months)  =",
                  split.Refund);
    }

    PrinterSurface& surface_;
    const rule78::Rule78Result& result_;
    const ReportFont& font_;
};

} // namespace

void PrintR78Info(PrinterSurface& surface, const rule78::Rule78Result& result,
                  ReportContext& context, std::string_view /*TypeOfDoc*/) {
    const ReportFont font = ReportFontFromSetting(context.settingsLine12);
    context.state.ReportFontName = font.name;
    surface.setDocumentTitle(DocumentTitle(ReportTitle(ReportKind::Rule78), context.state));
    PrintReportDocument(surface, context.host, [&](PrinterSurface& page) {
        page.setScaleTwips();
        page.setOrientation(Orientation::Portrait);
        page.setPaperSize(PaperSize::Letter);
        page.setFontSize(font.size);
        page.setFontName(context.state.ReportFontName);
        const int copies = context.state.PrintCopies;
        for (int copy = 1; copy <= copies; ++copy) {
            page.setCurrentY(kRule78TopY);
            // The title block runs on the surface itself: it skips no failing step.
            if (PrintPageHeader(surface, context, kRule78LeftX, font.lineStep, ReportKind::Rule78,
                                kRule78TopY)) {
                return false;
            }
            Rule78Page(page, result, font).printBody();
            if (copy < copies) {
                page.newPage();
            }
        }
        return true;
    });
}

} // namespace ravelle::reports
