// The recording printer surface: texts and boundaries kept in memory, widths from the font model.
#include "reports/recording_surface.h"

#include "reports/font_metrics_model.h"

#include <utility>

namespace ravelle::reports {

float RecordedText::right() const {
    return x + ModelTextWidth(fontName, fontSize, bold, text);
}

RecordingSurface::RecordingSurface(std::string deviceName, float printableHeight)
    : deviceName_(std::move(deviceName)), printableHeight_(printableHeight) {}

void RecordingSurface::setCopies(int copies) {
    checkOperation(SurfaceOperation::Copies);
    if (copies < 1) {
        throw failure::invalidCall();
    }
    settings_.push_back("copies " + std::to_string(copies));
}

void RecordingSurface::setScaleTwips() {
    checkOperation(SurfaceOperation::Scale);
    settings_.emplace_back("scale twips");
}

void RecordingSurface::setOrientation(Orientation orientation) {
    checkOperation(SurfaceOperation::Orientation);
    settings_.push_back("orientation " + std::to_string(static_cast<int>(orientation)));
}

void RecordingSurface::setPaperSize(PaperSize size) {
    checkOperation(SurfaceOperation::PaperSize);
    settings_.push_back("paper size " + std::to_string(static_cast<int>(size)));
}

void RecordingSurface::setPaperBin(PaperBin bin) {
    checkOperation(SurfaceOperation::PaperBin);
    settings_.push_back("paper bin " + std::to_string(static_cast<int>(bin)));
}

void RecordingSurface::showSetupDialog() {
    checkOperation(SurfaceOperation::SetupDialog);
    settings_.emplace_back("setup dialog");
}

void RecordingSurface::failOn(SurfaceOperation operation, const Failure& failure, int times) {
    failures_.insert_or_assign(operation, PlannedFailure{failure, times});
}

std::vector<RecordedText> RecordingSurface::pageTexts(int document, int page) const {
    std::vector<RecordedText> result;
    for (const RecordedText& text : texts_) {
        if (text.document == document && text.page == page) {
            result.push_back(text);
        }
    }
    return result;
}

void RecordingSurface::checkOperation(SurfaceOperation operation) {
    const auto planned = failures_.find(operation);
    if (planned == failures_.end() || planned->second.remaining == 0) {
        return;
    }
    if (planned->second.remaining > 0) {
        --planned->second.remaining;
    }
    throw planned->second.failure;
}

void RecordingSurface::beginDocument() {
    documents_.push_back(
        RecordedDocument{1, false, false, printsToFile_ ? outputFile() : "", documentTitle()});
}

void RecordingSurface::beginPage() {
    ++documents_.back().pages;
}

void RecordingSurface::finishDocument() {
    documents_.back().ended = true;
}

void RecordingSurface::dropDocument() {
    documents_.back().abandoned = true;
}

void RecordingSurface::drawText(float x, float y, std::string_view text) {
    texts_.push_back(RecordedText{static_cast<int>(documents_.size()), page(), x, y,
                                  std::string(text), fontName(), fontSize(), bold()});
}

float RecordingSurface::measureText(std::string_view text) {
    return ModelTextWidth(fontName(), fontSize(), bold(), text);
}

float RecordingSurface::averageCharWidth() {
    return ModelAverageCharWidth(fontName(), fontSize(), bold());
}

float RecordingSurface::lineHeight() {
    return ModelLineHeight(fontName(), fontSize(), bold());
}

} // namespace ravelle::reports
