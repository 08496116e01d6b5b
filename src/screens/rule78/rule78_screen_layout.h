// The controls of the Rule of 78s screen FrmRule78Data as one table: object name, kind, caption,
// place and size in twips, tooltip, colours, font and alignment. The screen builds its widgets
// from it; nothing else in the program states where a control stands. No Qt.
#pragma once

#include "shell/control_layout.h"

#include <span>
#include <string_view>

namespace ravelle::rule78 {

inline constexpr std::string_view kRule78ScreenCaption = "RULE OF 78s  -  Refund Calculation";
inline constexpr int kRule78ScreenWidth = 9600; // twips
inline constexpr int kRule78ScreenHeight = 7200;

// The screen's own font, for every control that names none.
inline constexpr std::string_view kRule78ScreenFont = "MS Sans Serif";
inline constexpr double kRule78ScreenFontSize = 9.75;
inline constexpr bool kRule78ScreenFontBold = true;

// Every control. Frames come before the controls they hold; the controls that take the focus by
// Tab stand in tab order.
std::span<const shell::ControlLayout> Rule78ScreenLayout();

} // namespace ravelle::rule78
