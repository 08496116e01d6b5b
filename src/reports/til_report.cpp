// The TIL calculations report: the title block, then the loan's facts and the APR at four, three
// and two decimals, each line one step of the report font below the last.
#include "reports/til_report.h"

#include "common/display_format.h"

#include <string>

namespace ravelle::reports {

namespace {

class TilPage {
public:
    TilPage(PrinterSurface& surface, const til::TilLoan& loan, const ReportFont& font,
            const ReportLabels& labels)
        : surface_(surface), loan_(loan), font_(font), labels_(labels) {}

    void printBody() {
        const til::TilLoan& loan = loan_;
        step();
        factLine("Amount Financed:", Format(loan.PV6Loan, "$###,###.00"));
        step();
        factLine("Finance Charge:", Format(loan.FinanceCharge, "$###,###.00"));
        step();
        factLine("Total of Payments:", Format(loan.TotalOfPayments, "$###,###.00"));
        step();
        factLine(loan.IrregPmt > 0 ? labels_.mostCommonPayment : labels_.eachPeriodicPayment,
                 Format(loan.PV6PerPmt, "$#,###.00"));
        step();
        factLine("Number of Payments (" + loan.frequency + "):", Format(loan.NumMonths, "###"));
        step();
        factLine(labels_.daysInFirstPeriod, loan.FirstPerDays != loan.LengthofPeriod
                                                ? Format(loan.FirstPerDays, "###")
                                                : "NA");
        step();
        factLine(labels_.irregularFirstPayment,
                 loan.IrregPmt != loan.PV6PerPmt ? Format(loan.IrregPmt, "$#,###.00") : "NA");
        step();
        factLine(labels_.irregularFinalPayment, loan.IrregFinalPayment != loan.PV6PerPmt
                                                    ? Format(loan.IrregFinalPayment, "$#,###.00")
                                                    : "NA");
        step();
        step();
        // The three APR values start where the four-decimal text must start to end at the value
        // edge, so that their decimal points stand one above the other.
        const double apr = loan.testrate * loan.ratedivisor / 100;
        const std::string fourPlaces = Format(apr, "###.0000%");
        const float aprX = kTilValueRight - surface_.textWidth(fourPlaces);
        aprLine("Annual Percentage Rate (APR):", fourPlaces, aprX);
        aprLine("APR (rounded to 3 places):", Format(apr, "###.000%"), aprX);
        aprLine("APR (rounded to 2 places):", Format(apr, "###.00%"), aprX);
        step();
    }

private:
    void step() {
        surface_.setCurrentY(surface_.currentY() + static_cast<float>(font_.lineStep));
        surface_.setCurrentX(kTilLeftX);
    }

    // One step, then the label and the value, each right-aligned to its edge.
    void factLine(const std::string& label, const std::string& value) {
        step();
        PrintRightAligned(surface_, label, static_cast<float>(kTilLabelRight + font_.labelShift));
        PrintRightAligned(surface_, value, kTilValueRight);
    }

    void aprLine(const std::string& label, const std::string& value, float valueX) {
        step();
        PrintRightAligned(surface_, label, static_cast<float>(kTilLabelRight + font_.labelShift));
        surface_.setCurrentX(valueX);
        surface_.print(value);
    }

    PrinterSurface& surface_;
    const til::TilLoan& loan_;
    const ReportFont& font_;
    const ReportLabels& labels_;
};

} // namespace

void PrintTILInfo(PrinterSurface& surface, const til::TilLoan& loan, ReportContext& context) {
    const ReportLabels labels = FillReportLabels();
    const ReportFont font = ReportFontFromSetting(context.settingsLine12);
    context.state.ReportFontName = font.name;
    PrintReportDocument(surface, context.host, [&](PrinterSurface& page) {
        page.setFontSize(font.size);
        page.setFontName(context.state.ReportFontName);
        const int copies = context.state.PrintCopies;
        for (int copy = 1; copy <= copies; ++copy) {
            page.setCurrentY(kTilTopY);
            // The title block runs on the surface itself: it skips no failing step.
            if (PrintPageHeader(surface, context, kTilLeftX, font.lineStep, ReportKind::Til,
                                kTilTopY)) {
                return false;
            }
            TilPage(page, loan, font, labels).printBody();
            if (copy < copies) {
                page.newPage();
            }
        }
        return true;
    });
}

} // namespace ravelle::reports
