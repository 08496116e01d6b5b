// A printer surface that records instead of printing: every text with its document, page,
// position and font, the document boundaries and the printer settings, for tests and for
// checking reports without a printer. Any operation can be made to fail.
#pragma once

#include "common/failure.h"
#include "reports/surface_base.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ravelle::reports {

struct RecordedText {
    int document = 0; // 1-based, counting every document begun on this surface
    int page = 0;     // 1-based within its document
    float x = 0.0f;
    float y = 0.0f;
    std::string text;
    std::string fontName;
    double fontSize = 0.0;
    bool bold = false;

    // The right edge of the text, measured in the recording surface's own metrics.
    float right() const;
};

struct RecordedDocument {
    int pages = 0;
    bool ended = false;     // handed to the printer by endDocument
    bool abandoned = false; // dropped by abandonDocument
    std::string outputFile; // the file named when the document began, if any
    std::string title;      // the document title when the document began
};

class RecordingSurface : public SurfaceBase {
public:
    // A surface named `deviceName` whose printable area is `printableHeight` twips high (a whole
    // letter page by default, a sheet without margins; 0 for none).
    explicit RecordingSurface(std::string deviceName = "Recording Printer",
                              float printableHeight = 15840.0f);

    std::string deviceName() const override { return deviceName_; }
    void setCopies(int copies) override;
    void setScaleTwips() override;
    void setOrientation(Orientation orientation) override;
    void setPaperSize(PaperSize size) override;
    void setPaperBin(PaperBin bin) override;
    void showSetupDialog() override;
    bool printsToFile() const override { return printsToFile_; }
    float lineHeight() override;
    float printableHeight() override { return printableHeight_; }

    // Makes the surface behave as a printer that writes files.
    void setPrintsToFile(bool printsToFile) { printsToFile_ = printsToFile; }

    // From now on `operation` throws `failure`, `times` times (or always when times is
    // negative).
    void failOn(SurfaceOperation operation, const Failure& failure, int times = -1);

    const std::vector<RecordedText>& texts() const { return texts_; }
    const std::vector<RecordedDocument>& documents() const { return documents_; }
    // The settings asked for, in order: "copies 1", "scale twips", "orientation 1",
    // "paper size 1", "paper bin 2", "setup dialog".
    const std::vector<std::string>& settings() const { return settings_; }

    // The texts of one page of one document, in the order they were printed.
    std::vector<RecordedText> pageTexts(int document, int page) const;

protected:
    void checkOperation(SurfaceOperation operation) override;
    void beginDocument() override;
    void beginPage() override;
    void finishDocument() override;
    void dropDocument() override;
    void drawText(float x, float y, std::string_view text) override;
    float measureText(std::string_view text) override;
    float averageCharWidth() override;

private:
    struct PlannedFailure {
        Failure failure;
        int remaining;
    };

    std::string deviceName_;
    float printableHeight_;
    bool printsToFile_ = false;
    std::map<SurfaceOperation, PlannedFailure> failures_;
    std::vector<RecordedText> texts_;
    std::vector<RecordedDocument> documents_;
    std::vector<std::string> settings_;
};

} // namespace ravelle::reports
