// The TIL calculations report: the title block, then the loan's facts and the APR at four, three
// and two decimals, each line one step of the report font below the last.
#include "reports/til_report.h"

#include "calc/til/result_texts.h"
#include "common/display_format.h"
#include "reports/loan_facts.h"

#include <string>

namespace ravelle::reports {

namespace {

class TilPage {
public:
    TilPage(PrinterSurface& surface, const til::TilLoan& loan, const ReportFont& font)
        : surface_(surface), loan_(loan), font_(font) {}

    void printBody() {
        for (const LoanFact& fact : LoanFacts(loan_, FinalPaymentNa::WhenRegular)) {
            step();
            factLine(fact.label, fact.value);
        }
        step();
        step();
        // The three APR values start where the four-decimal text must start to end at the value
        // edge, so that their decimal points stand one above the other.
        const double apr = til::AprFraction(loan_.testrate, loan_.ratedivisor);
        const std::string fourPlaces = Format(apr, "###.0000%");
        const float aprX = kTilValueRight - surface_.textWidth(fourPlaces);
        aprLine("Annual Percentage Rate (APR):", fourPlaces, aprX);
        aprLine("APR (rounded to 3 places):", Format(apr, "###.000%"), aprX);
        aprLine("APR (rounded to 2 places):", Format(apr, "###.00%"), aprX);
        step();
    }

private:
    void step() { StepDown(surface_, font_.lineStep, kTilLeftX); }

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
};

} // namespace

void PrintTILInfo(PrinterSurface& surface, const til::TilLoan& loan, ReportContext& context) {
    const ReportFont font = ReportFontFromSetting(context.settingsLine12);
    context.state.ReportFontName = font.name;
    surface.setDocumentTitle(DocumentTitle(ReportTitle(ReportKind::Til), context.state));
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
            TilPage(page, loan, font).printBody();
            if (copy < copies) {
                page.newPage();
            }
        }
        return true;
    });
}

} // namespace ravelle::reports
