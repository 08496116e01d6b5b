// Text metrics of the two report fonts without a font engine: widths, average character width and
// line height in twips, as the Qt surface measures "Courier New" and "Times New Roman" (resolved to
// Liberation Mono and Liberation Serif) at 1200 dpi with whole-pixel glyph advances.
#pragma once

#include <string_view>

namespace ravelle::reports {

// "Courier New" is monospaced (144 twips per character at 12 points); any other name is measured
// as "Times New Roman". Characters outside printable ASCII count as the average character width.
float ModelTextWidth(std::string_view fontName, double points, bool bold, std::string_view text);
float ModelAverageCharWidth(std::string_view fontName, double points, bool bold);
float ModelLineHeight(std::string_view fontName, double points, bool bold);

} // namespace ravelle::reports
