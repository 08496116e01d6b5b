// The print position, font state and document bookkeeping shared by every printer surface; the
// concrete surfaces supply drawing, measuring and the printer settings.
#pragma once

#include "reports/printer_surface.h"

#include <string>
#include <string_view>

namespace ravelle::reports {

// The operations a surface can be asked for, so that a surface can refuse any one of them.
enum class SurfaceOperation {
    Copies,
    Scale,
    Orientation,
    PaperSize,
    PaperBin,
    FontName,
    FontSize,
    Bold,
    SetCurrentX,
    SetCurrentY,
    TextWidth,
    Print,
    Column,
    EndLine,
    NewPage,
    EndDocument,
    SetupDialog,
};

class SurfaceBase : public PrinterSurface {
public:
    void setFontName(const std::string& name) override;
    void setFontSize(double points) override;
    void setBold(bool bold) override;

    float currentX() const override { return x_; }
    float currentY() const override { return y_; }
    void setCurrentX(float x) override;
    void setCurrentY(float y) override;

    float textWidth(std::string_view text) override;
    void print(std::string_view text) override;
    void column(int n) override;
    void endLine() override;
    void newPage() override;
    void endDocument() override;
    void abandonDocument() override;
    void setOutputFile(const std::string& path) override { outputFile_ = path; }
    void setDocumentTitle(const std::string& title) override { documentTitle_ = title; }

    const std::string& fontName() const { return fontName_; }
    double fontSize() const { return fontSize_; }
    bool bold() const { return bold_; }
    bool inDocument() const { return inDocument_; }
    // 1-based page of the open document; 0 outside a document.
    int page() const { return page_; }
    // The file a printer that writes files writes the next document to.
    const std::string& outputFile() const { return outputFile_; }
    const std::string& documentTitle() const { return documentTitle_; }

protected:
    // Called first by every operation; a surface throws here to refuse it.
    virtual void checkOperation(SurfaceOperation operation);

    // Document and page boundaries, called while the state above is up to date. A document is
    // begun only when a printer that writes files has its file named.
    virtual void beginDocument() = 0;
    virtual void beginPage() = 0;
    virtual void finishDocument() = 0;
    virtual void dropDocument() = 0;

    // Drawing and measuring in the current font, in twips.
    virtual void drawText(float x, float y, std::string_view text) = 0;
    virtual float measureText(std::string_view text) = 0;
    virtual float averageCharWidth() = 0;

    // Fonts every surface starts with.
    static constexpr const char* kInitialFontName = "Courier New";
    static constexpr double kInitialFontSize = 12.0;

private:
    void ensureDocument();

    std::string fontName_ = kInitialFontName;
    double fontSize_ = kInitialFontSize;
    bool bold_ = false;
    float x_ = 0.0f;
    float y_ = 0.0f;
    bool inDocument_ = false;
    int page_ = 0;
    std::string outputFile_;
    std::string documentTitle_;
};

} // namespace ravelle::reports
