// Forwards every operation and drops the not-supported failures.
#include "reports/skip_unsupported_surface.h"

#include "common/failure.h"

namespace ravelle::reports {

namespace {

template <typename Operation> void SkipIfUnsupported(Operation&& operation) {
    try {
        operation();
    } catch (const Failure& failure) {
        if (KindOf(failure) != PrintFailureKind::NotSupported) {
            throw;
        }
    }
}

} // namespace

std::string SkipUnsupportedSurface::deviceName() const {
    return surface_.deviceName();
}

void SkipUnsupportedSurface::setCopies(int copies) {
    SkipIfUnsupported([&] { surface_.setCopies(copies); });
}

void SkipUnsupportedSurface::setScaleTwips() {
    SkipIfUnsupported([&] { surface_.setScaleTwips(); });
}

void SkipUnsupportedSurface::setOrientation(Orientation orientation) {
    SkipIfUnsupported([&] { surface_.setOrientation(orientation); });
}

void SkipUnsupportedSurface::setPaperSize(PaperSize size) {
    SkipIfUnsupported([&] { surface_.setPaperSize(size); });
}

void SkipUnsupportedSurface::setPaperBin(PaperBin bin) {
    SkipIfUnsupported([&] { surface_.setPaperBin(bin); });
}

void SkipUnsupportedSurface::setFontName(const std::string& name) {
    SkipIfUnsupported([&] { surface_.setFontName(name); });
}

void SkipUnsupportedSurface::setFontSize(double points) {
    SkipIfUnsupported([&] { surface_.setFontSize(points); });
}

void SkipUnsupportedSurface::setBold(bool bold) {
    SkipIfUnsupported([&] { surface_.setBold(bold); });
}

float SkipUnsupportedSurface::currentX() const {
    return surface_.currentX();
}

float SkipUnsupportedSurface::currentY() const {
    return surface_.currentY();
}

void SkipUnsupportedSurface::setCurrentX(float x) {
    SkipIfUnsupported([&] { surface_.setCurrentX(x); });
}

void SkipUnsupportedSurface::setCurrentY(float y) {
    SkipIfUnsupported([&] { surface_.setCurrentY(y); });
}

float SkipUnsupportedSurface::textWidth(std::string_view text) {
    float width = 0.0f;
    SkipIfUnsupported([&] { width = surface_.textWidth(text); });
    return width;
}

void SkipUnsupportedSurface::print(std::string_view text) {
    SkipIfUnsupported([&] { surface_.print(text); });
}

void SkipUnsupportedSurface::column(int n) {
    SkipIfUnsupported([&] { surface_.column(n); });
}

void SkipUnsupportedSurface::endLine() {
    SkipIfUnsupported([&] { surface_.endLine(); });
}

float SkipUnsupportedSurface::lineHeight() {
    return surface_.lineHeight();
}

float SkipUnsupportedSurface::printableHeight() {
    return surface_.printableHeight();
}

void SkipUnsupportedSurface::newPage() {
    SkipIfUnsupported([&] { surface_.newPage(); });
}

void SkipUnsupportedSurface::endDocument() {
    SkipIfUnsupported([&] { surface_.endDocument(); });
}

void SkipUnsupportedSurface::abandonDocument() {
    surface_.abandonDocument();
}

void SkipUnsupportedSurface::showSetupDialog() {
    SkipIfUnsupported([&] { surface_.showSetupDialog(); });
}

bool SkipUnsupportedSurface::printsToFile() const {
    return surface_.printsToFile();
}

void SkipUnsupportedSurface::setOutputFile(const std::string& path) {
    surface_.setOutputFile(path);
}

void SkipUnsupportedSurface::setDocumentTitle(const std::string& title) {
    surface_.setDocumentTitle(title);
}

} // namespace ravelle::reports
