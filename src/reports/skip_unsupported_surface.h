// A view of a printer surface on which a step the printer does not support is skipped: the
// operation's not-supported failure is dropped and the report goes on with its next step.
#pragma once

#include "reports/printer_surface.h"

namespace ravelle::reports {

class SkipUnsupportedSurface : public PrinterSurface {
public:
    explicit SkipUnsupportedSurface(PrinterSurface& surface) : surface_(surface) {}

    std::string deviceName() const override;
    void setCopies(int copies) override;
    void setScaleTwips() override;
    void setOrientation(Orientation orientation) override;
    void setPaperSize(PaperSize size) override;
    void setPaperBin(PaperBin bin) override;
    void setFontName(const std::string& name) override;
    void setFontSize(double points) override;
    void setBold(bool bold) override;
    float currentX() const override;
    float currentY() const override;
    void setCurrentX(float x) override;
    void setCurrentY(float y) override;
    // A width the printer cannot measure counts as 0.
    float textWidth(std::string_view text) override;
    void print(std::string_view text) override;
    void column(int n) override;
    void endLine() override;
    float lineHeight() override;
    float printableHeight() override;
    void newPage() override;
    void endDocument() override;
    void abandonDocument() override;
    void showSetupDialog() override;
    bool printsToFile() const override;
    void setOutputFile(const std::string& path) override;
    void setDocumentTitle(const std::string& title) override;

private:
    PrinterSurface& surface_;
};

} // namespace ravelle::reports
