// Print position, fonts, columns, line ends, continuation pages and document boundaries.
#include "reports/surface_base.h"

#include "common/failure.h"

namespace ravelle::reports {

void SurfaceBase::checkOperation(SurfaceOperation) {}

void SurfaceBase::setFontName(const std::string& name) {
    checkOperation(SurfaceOperation::FontName);
    fontName_ = name;
}

void SurfaceBase::setFontSize(double points) {
    checkOperation(SurfaceOperation::FontSize);
    if (!(points > 0.0)) {
        throw failure::invalidCall();
    }
    fontSize_ = points;
}

void SurfaceBase::setBold(bool bold) {
    checkOperation(SurfaceOperation::Bold);
    bold_ = bold;
}

void SurfaceBase::setCurrentX(float x) {
    checkOperation(SurfaceOperation::SetCurrentX);
    x_ = x;
}

void SurfaceBase::setCurrentY(float y) {
    checkOperation(SurfaceOperation::SetCurrentY);
    y_ = y;
}

float SurfaceBase::textWidth(std::string_view text) {
    checkOperation(SurfaceOperation::TextWidth);
    return measureText(text);
}

void SurfaceBase::print(std::string_view text) {
    checkOperation(SurfaceOperation::Print);
    ensureDocument();
    const float height = printableHeight();
    if (height > 0.0f && y_ > 0.0f && y_ + lineHeight() > height) {
        // A line that would reach below the printable area, descenders included, is continued
        // on a new page two lines down, where the reports' own later pages begin their text.
        ++page_;
        beginPage();
        y_ = 2 * lineHeight();
    }
    drawText(x_, y_, text);
    x_ += measureText(text);
}

void SurfaceBase::column(int n) {
    checkOperation(SurfaceOperation::Column);
    if (n < 1) {
        throw failure::invalidCall();
    }
    const float columnX = static_cast<float>(n - 1) * averageCharWidth();
    if (columnX > x_) {
        x_ = columnX;
    }
}

void SurfaceBase::endLine() {
    checkOperation(SurfaceOperation::EndLine);
    x_ = 0.0f;
    y_ += lineHeight();
}

void SurfaceBase::newPage() {
    checkOperation(SurfaceOperation::NewPage);
    ensureDocument();
    ++page_;
    beginPage();
    x_ = 0.0f;
    y_ = 0.0f;
}

void SurfaceBase::endDocument() {
    checkOperation(SurfaceOperation::EndDocument);
    if (inDocument_) {
        inDocument_ = false;
        finishDocument();
    }
    page_ = 0;
    x_ = 0.0f;
    y_ = 0.0f;
}

void SurfaceBase::abandonDocument() {
    if (inDocument_) {
        inDocument_ = false;
        dropDocument();
    }
    page_ = 0;
    x_ = 0.0f;
    y_ = 0.0f;
}

void SurfaceBase::ensureDocument() {
    if (!inDocument_) {
        if (printsToFile() && outputFile_.empty()) {
            throw failure::badFileName();
        }
        beginDocument();
        inDocument_ = true;
        page_ = 1;
    }
}

} // namespace ravelle::reports
