// The controls of the TIL screen FrmTILDataEntryNEW as one table: object name, kind, caption,
// place and size in twips, tooltip, colours, font and alignment. The screen builds its widgets
// from it; nothing else in the program states where a control stands. No Qt.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace ravelle::til {

inline constexpr std::string_view kTilScreenCaption =
    "TRUTH-IN-LENDING  -  Annual Percentage Rate Calculation";
inline constexpr int kTilScreenWidth = 9600; // twips
inline constexpr int kTilScreenHeight = 7200;
inline constexpr std::int32_t kTilScreenDesignBackColor = 0x00C0FFFF; // light yellow

enum class ControlKind {
    Button,        // push button with a caption (wrapped when it does not fit one line)
    PictureButton, // StopButton: the stop sign
    Label,
    EntryBox,  // an entry field of the loan
    ResultBox, // a read-only one-line text box
    Notice,    // a read-only one-line text box that never takes the focus (StandByMessage)
    HelpBox,   // the read-only, multi-line help box with a vertical scroll bar
    List,      // the frequency list
    Line,      // a rule: its height is its thickness
};

enum class Alignment { Left, Center, Right };

struct ControlLayout {
    std::string_view name;
    ControlKind kind;
    std::string_view text;
    int left, top, width, height; // twips
    std::string_view toolTip = {};
    std::optional<std::int32_t> backColor = {}; // &H00BBGGRR&
    std::optional<std::int32_t> foreColor = {};
    std::string_view fontName = {}; // empty: the screen's font, "MS Sans Serif" 8.25
    double fontSize = 0;            // points; 0: the screen's size
    bool bold = false;
    bool italic = false;
    Alignment alignment = Alignment::Left;
    bool visible = true;
};

// Every control, in tab order first (the entry controls, then the buttons), then the rest.
std::span<const ControlLayout> TilScreenLayout();

// The row of a control by object name, or nullptr.
const ControlLayout* FindControlLayout(std::string_view name);

} // namespace ravelle::til
