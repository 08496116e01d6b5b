// Metrics tables of Liberation Mono and Liberation Serif (regular and bold), read once from the
// fonts' hmtx, hhea and OS/2 tables (fonts-liberation2), and the rounding Qt applies at 1200 dpi:
// the pixels per em are a whole number, every glyph advance is rounded to whole pixels, ascent
// and descent to 1/64 pixel. A Qt test compares these figures with the installed fonts.
#include "reports/font_metrics_model.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace ravelle::reports {

namespace {

constexpr double kUnitsPerEm = 2048.0;
constexpr double kDotsPerInch = 1200.0;
constexpr double kTwipsPerPixel = 1440.0 / kDotsPerInch;

// Advance widths in font units of the characters 32 (blank) to 126 (tilde).
constexpr std::array<std::uint16_t, 95> kSerifRegularAdvances{{
    512,  682,  836,  1024, 1024, 1706, 1593, 369,  682,  682,  1024, 1155, 512,  682,  512,  569,
    1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 569,  569,  1155, 1155, 1155, 909,
    1886, 1479, 1366, 1366, 1479, 1251, 1139, 1479, 1479, 682,  797,  1479, 1251, 1821, 1479, 1479,
    1139, 1479, 1366, 1139, 1251, 1479, 1479, 1933, 1479, 1479, 1251, 682,  569,  682,  961,  1024,
    682,  909,  1024, 909,  1024, 909,  682,  1024, 1024, 569,  569,  1024, 569,  1593, 1024, 1024,
    1024, 1024, 682,  797,  569,  1024, 1024, 1479, 1024, 1024, 909,  983,  410,  983,  1108,
}};
constexpr std::array<std::uint16_t, 95> kSerifBoldAdvances{{
    512,  682,  1137, 1024, 1024, 2048, 1706, 569,  682,  682,  1024, 1167, 512,  682,  512,  569,
    1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 682,  682,  1167, 1167, 1167, 1024,
    1905, 1479, 1366, 1479, 1479, 1366, 1251, 1593, 1593, 797,  1024, 1593, 1366, 1933, 1479, 1593,
    1251, 1593, 1479, 1139, 1366, 1479, 1479, 2048, 1479, 1479, 1366, 682,  569,  682,  1190, 1024,
    682,  1024, 1139, 909,  1139, 909,  682,  1024, 1139, 569,  682,  1139, 569,  1706, 1139, 1024,
    1139, 1139, 909,  797,  682,  1139, 1024, 1479, 1024, 1024, 909,  807,  451,  807,  1065,
}};

struct FaceMetrics {
    const std::array<std::uint16_t, 95>* advances; // nullptr: every glyph has monoAdvance
    std::uint16_t monoAdvance;
    std::uint16_t averageAdvance; // OS/2 xAvgCharWidth
    std::uint16_t ascent;         // hhea ascender
    std::uint16_t descent;        // hhea descender, as a positive number
};

constexpr FaceMetrics kMono{nullptr, 1229, 1229, 1705, 615};
constexpr FaceMetrics kSerifRegular{&kSerifRegularAdvances, 0, 1124, 1825, 443};
constexpr FaceMetrics kSerifBold{&kSerifBoldAdvances, 0, 1180, 1825, 443};

const FaceMetrics& FaceOf(std::string_view fontName, bool bold) {
    if (fontName == "Courier New") {
        return kMono;
    }
    return bold ? kSerifBold : kSerifRegular;
}

double PixelsPerEm(double points) {
    return std::floor(points * kDotsPerInch / 72.0 + 0.5);
}

// Font units to whole pixels, as the glyph advances are laid out.
double WholePixels(double units, double pixelsPerEm) {
    return std::floor(units * pixelsPerEm / kUnitsPerEm + 0.5);
}

double SixtyFourthPixels(double units, double pixelsPerEm) {
    return std::floor(units * pixelsPerEm * 64.0 / kUnitsPerEm + 0.5) / 64.0;
}

} // namespace

float ModelTextWidth(std::string_view fontName, double points, bool bold, std::string_view text) {
    const FaceMetrics& face = FaceOf(fontName, bold);
    const double pixelsPerEm = PixelsPerEm(points);
    double pixels = 0.0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 && byte < 0xC0) {
            continue; // a UTF-8 continuation byte belongs to the character already counted
        }
        double units = face.averageAdvance;
        if (face.advances == nullptr) {
            units = face.monoAdvance;
        } else if (byte >= 32 && byte <= 126) {
            units = (*face.advances)[byte - 32];
        }
        pixels += WholePixels(units, pixelsPerEm);
    }
    return static_cast<float>(pixels * kTwipsPerPixel);
}

float ModelAverageCharWidth(std::string_view fontName, double points, bool bold) {
    const FaceMetrics& face = FaceOf(fontName, bold);
    return static_cast<float>(WholePixels(face.averageAdvance, PixelsPerEm(points)) *
                              kTwipsPerPixel);
}

float ModelLineHeight(std::string_view fontName, double points, bool bold) {
    const FaceMetrics& face = FaceOf(fontName, bold);
    const double pixelsPerEm = PixelsPerEm(points);
    return static_cast<float>((SixtyFourthPixels(face.ascent, pixelsPerEm) +
                               SixtyFourthPixels(face.descent, pixelsPerEm)) *
                              kTwipsPerPixel);
}

} // namespace ravelle::reports
