// The two print dialogs as geometry tables: the Print Document dialog Form1 and the Case
// Description dialog FrmComment. Object names, kinds, captions, places in twips, tooltips,
// colours and fonts; the dialogs build their widgets from these rows. No Qt.
#pragma once

#include "shell/control_layout.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace ravelle::print {

// The dialogs' rows are the screens' geometry-table rows; the kinds they use are Frame (without
// caption), Button, Label, TextBox, Option, CheckBox and PrinterList.
using DialogControl = shell::ControlLayout;

struct DialogLayout {
    std::string_view objectName;
    std::string_view caption;
    int width, height;          // twips
    int belowMenu, rightOfMenu; // place relative to the main menu's top-left corner, twips
    std::span<const DialogControl> controls;
};

inline constexpr std::string_view kDialogFontName = "MS Sans Serif";
inline constexpr double kDialogFontSize = 8.25;

inline constexpr std::int32_t kBlack = 0x00000000;
inline constexpr std::int32_t kRed = 0x000000FF;
inline constexpr std::int32_t kDarkBlue = 0x00800000;
inline constexpr std::int32_t kGreen = 0x0000FF00;
inline constexpr std::int32_t kWhite = 0x00FFFFFF;

// Form1 "Print Document": 7230 x 5400, 540 below and 390 right of the main menu's corner.
const DialogLayout& PrintDocumentLayout();
// FrmComment "Case Description": 8685 x 4905, 900 below and 390 right of the main menu's corner.
const DialogLayout& CaseDescriptionLayout();

// The row of a control by object name, or nullptr.
const DialogControl* FindDialogControl(const DialogLayout& layout, std::string_view name);

} // namespace ravelle::print
