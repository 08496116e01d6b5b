// The geometry-table rows both calculator screens draw alike: the colours of their tables, the
// entry boxes with their labels, and the buttons every screen carries with the same caption and
// tooltip. No Qt.
#pragma once

#include "shell/control_layout.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace ravelle::shell::rows {

// &H00BBGGRR& colours.
inline constexpr std::int32_t kBlack = 0x00000000;
inline constexpr std::int32_t kWhite = 0x00FFFFFF;
inline constexpr std::int32_t kBlue = 0x00FF0000;
inline constexpr std::int32_t kRed = 0x000000FF;
inline constexpr std::int32_t kDarkRed = 0x00000080;
inline constexpr std::int32_t kGreen = 0x00008000;
inline constexpr std::int32_t kLightGreen = 0x0080FF80;
inline constexpr std::int32_t kGrey = 0x00C0C0C0;
inline constexpr std::int32_t kDarkGrey = 0x00808080;

inline constexpr std::string_view kSansSerif = "MS Sans Serif";
inline constexpr std::string_view kCourier = "Courier";
inline constexpr std::string_view kTimes = "Times New Roman";

// The height of the screens' buttons and entry boxes.
inline constexpr int kButtonHeight = 375;

// The label left of an entry box: right-aligned "MS Sans Serif" 9.75 on the screen's colour.
constexpr ControlLayout EntryLabelRow(std::string_view name, std::string_view text, int left,
                                      int top, int width, int height) {
    ControlLayout row = PlacedRow(name, ControlKind::Label, text, left, top, width, height);
    row.fontName = kSansSerif;
    row.fontSize = 9.75;
    row.bold = false;
    row.alignment = Alignment::Right;
    return row;
}

// An entry box (or the list among them): blue "Courier" 9.75 bold on white, with its key filter
// code and the characters it takes.
constexpr ControlLayout EntryBoxRow(std::string_view name, ControlKind kind, int left, int top,
                                    int width, int height, int actionCode, int maxLength,
                                    std::string_view toolTip = {}) {
    ControlLayout row = PlacedRow(name, kind, {}, left, top, width, height);
    row.toolTip = toolTip;
    row.backColor = kWhite;
    row.foreColor = kBlue;
    row.fontName = kCourier;
    row.fontSize = 9.75;
    row.bold = true;
    row.actionCode = actionCode;
    row.maxLength = maxLength;
    return row;
}

constexpr ControlLayout ButtonRow(std::string_view name, std::string_view text, int left, int top,
                                  int width, int height, std::string_view toolTip = {},
                                  std::optional<std::int32_t> backColor = {}) {
    ControlLayout row = PlacedRow(name, ControlKind::Button, text, left, top, width, height);
    row.toolTip = toolTip;
    row.backColor = backColor;
    return row;
}

// The buttons both screens carry.
constexpr ControlLayout CalculateButton(int left, int top, int width) {
    return ButtonRow("btnCalculate", "Calculate", left, top, width, kButtonHeight, {}, kLightGreen);
}
constexpr ControlLayout NewCalculationButton(int left, int top, int width,
                                             std::optional<std::int32_t> backColor = {}) {
    return ButtonRow("btnNewCalculation", "Start a &New Calculation", left, top, width,
                     kButtonHeight, " Clear the numbers on this screen to start a new case ",
                     backColor);
}
constexpr ControlLayout PrintCalculationsButton(int left, int top, int width,
                                                std::optional<std::int32_t> backColor = {}) {
    return ButtonRow("btnPrintInformation", "&Print Calculations", left, top, width, kButtonHeight,
                     " Print a report of the information on this screen ", backColor);
}
constexpr ControlLayout BackToMenuButton(int left, int top, int width,
                                         std::optional<std::int32_t> backColor = {}) {
    return ButtonRow("BackToMenu", "&Back to Main Menu", left, top, width, kButtonHeight,
                     " Return to the Main Menu Screen ", backColor);
}

} // namespace ravelle::shell::rows
