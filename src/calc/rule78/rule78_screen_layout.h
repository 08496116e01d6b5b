// The controls of the Rule of 78s screen FrmRule78Data as one table: object name, kind, caption,
// place and size in twips, tooltip, colours, font and alignment. The screen builds its widgets
// from it; nothing else in the program states where a control stands. No Qt.
#pragma once

#include <cstdint>
#include <optional>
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

enum class Rule78ControlKind {
    Label,
    AmountBox, // an amount entry box: key filter code 3, at most 13 characters typed
    DateBox,   // a date entry box: key filter code 2
    ResultBox, // a read-only one-line result box
    HelpBox,   // the read-only, multi-line help box with a vertical scroll bar
    Button,
    Frame,  // a captioned frame; controls naming it as parent stand inside it
    Option, // an option button of its frame
};

enum class Rule78Alignment { Left, Center, Right };

struct Rule78ControlLayout {
    std::string_view name;
    Rule78ControlKind kind;
    std::string_view text;
    int left, top, width, height;               // twips, relative to the parent
    std::string_view parent = {};               // the frame holding the control; empty: the screen
    std::string_view toolTip = {};              // as shown, blanks included
    std::optional<std::int32_t> backColor = {}; // &H00BBGGRR&
    std::optional<std::int32_t> foreColor = {};
    std::string_view fontName = {}; // empty: the screen's font
    double fontSize = 0;            // points; 0: the screen's size
    bool bold = kRule78ScreenFontBold;
    Rule78Alignment alignment = Rule78Alignment::Left;
};

// Every control. Frames come before the controls they hold; the controls that take the focus by
// Tab stand in tab order.
std::span<const Rule78ControlLayout> Rule78ScreenLayout();

// The row of a control by object name, or nullptr.
const Rule78ControlLayout* FindRule78ControlLayout(std::string_view name);

} // namespace ravelle::rule78
