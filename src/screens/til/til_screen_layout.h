// The controls of the TIL screen FrmTILDataEntryNEW as one table: object name, kind, caption,
// place and size in twips, tooltip, colours, font and alignment. The screen builds its widgets
// from it; nothing else in the program states where a control stands. No Qt.
#pragma once

#include "shell/control_layout.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace ravelle::til {

inline constexpr std::string_view kTilScreenCaption =
    "TRUTH-IN-LENDING  -  Annual Percentage Rate Calculation";
inline constexpr int kTilScreenWidth = 9600; // twips
inline constexpr int kTilScreenHeight = 7200;
inline constexpr std::int32_t kTilScreenDesignBackColor = 0x00C0FFFF; // light yellow

// The screen's own font, for every control that names none.
inline constexpr std::string_view kTilScreenFont = "MS Sans Serif";
inline constexpr double kTilScreenFontSize = 8.25;

// Every control, in tab order first (the entry controls, then the buttons), then the rest.
std::span<const shell::ControlLayout> TilScreenLayout();

} // namespace ravelle::til
