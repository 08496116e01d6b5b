// The fixed texts of the print dialogs and the "Printing" notice, exactly as the user reads them
// (CR LF line breaks). No Qt.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace ravelle::print {

// The text of Label2(1) for tray option 0 to 4: the default tray, trays #1 to #3, manual feed.
inline constexpr std::array<std::string_view, 5> kTrayTexts = {
    "Default paper tray", "Paper tray #1", "Paper tray #2", "Paper tray #3", "Manual feed"};

// The message shown when the current printer refuses the tray whose text is `trayText`.
std::string TrayUnavailableText(std::string_view trayText);

// The question before the system's printer set-up dialog (OK / Cancel, Cancel preselected).
std::string PrinterSetupQuestion();

// The hint of the Case Description dialog. Callers 1 (TIL screen), 2 (Rule of 78s screen) and 3
// (Irregular Payments screen) add
// their example caption lines and the advice on the length of a line; any other caller ends the
// hint after "For example:" and its blank line.
std::string CaseDescriptionHint(int caller);

// The two example caption lines of a caller (1 to 3), without their indent.
std::array<std::string_view, 2> CaseDescriptionExamples(int caller);

// The text of the "Printing" notice: what is printed, on which printer.
std::string PrintNoticeText(std::string_view what, std::string_view deviceName);

} // namespace ravelle::print
