// The printer surface over Qt PrintSupport: a QPrinter for the current printer of a
// QtPrinterService, painted with QPainter in whole device units at the printer's resolution.
#pragma once

#include "reports/qt_printer_service.h"
#include "reports/surface_base.h"

#include <QFont>

#include <memory>
#include <optional>
#include <string>

class QPainter;
class QPrinter;

namespace ravelle::reports {

// Twips to device units and back at one resolution.
struct TwipsScale {
    int dotsPerInch = 1200;
    double toDevice(double twips) const;
    double toTwips(double deviceUnits) const;
};

class QtPrinterSurface : public SurfaceBase {
public:
    explicit QtPrinterSurface(QtPrinterService& printers);
    ~QtPrinterSurface() override;

    std::string deviceName() const override;
    void setCopies(int copies) override;
    void setScaleTwips() override;
    void setOrientation(Orientation orientation) override;
    void setPaperSize(PaperSize size) override;
    void setPaperBin(PaperBin bin) override;
    void showSetupDialog() override;
    bool printsToFile() const override;

    // The page margins of the built-in PDF printer, in twips: a quarter inch left and right,
    // none at the top and bottom, so that a full schedule page fits on letter paper.
    static constexpr double kPdfSideMarginTwips = 360.0;

protected:
    void beginDocument() override;
    void beginPage() override;
    void finishDocument() override;
    void dropDocument() override;
    void drawText(float x, float y, std::string_view text) override;
    float measureText(std::string_view text) override;
    float averageCharWidth() override;
    float lineHeight() override;
    float ascent() override;
    float printableHeight() override;

private:
    QFont currentFont() const;
    void configurePrinter();
    // Follows a change of the current printer made outside a document.
    void followCurrentPrinter();

    QtPrinterService& printers_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    TwipsScale scale_;
    int copies_ = 1;
    Orientation orientation_ = Orientation::Portrait;
    std::optional<PaperBin> paperBin_;
    std::string configuredFor_;
};

} // namespace ravelle::reports
