// One row of a screen's or dialog's geometry table: object name, kind, caption, place and size in
// twips, tooltip, colours, font, alignment, visibility and tab stop. The calculator screens build
// their widgets from these rows with form_builder.h, the print dialogs with print/dialog_widgets.h.
// No Qt.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ravelle::shell {

enum class ControlKind {
    Label,         // text, word-wrapped in its box, on its parent's colour
    Button,        // push button; a caption that does not fit one line wraps
    PictureButton, // a button showing a picture the screen draws
    EntryBox,      // a text box whose typed keys go through the screen's key filter
    ResultBox,     // a read-only one-line text box
    Notice,        // a read-only one-line text box that never takes the focus
    HelpBox,       // the read-only, multi-line help box with a vertical scroll bar
    List,          // a list box whose items the screen fills
    Line,          // a rule: its height is its thickness, its back colour its colour
    Frame,         // a captioned frame; rows naming it as parent stand inside it
    Option,        // an option button of its frame
    // The print dialogs' own kinds (print/dialog_widgets.h builds them):
    TextBox,     // a one-line text box that takes what is typed, no key filter
    CheckBox,    // a check box whose caption wraps in its box
    PrinterList, // a list with an edit line above it, the list always open
};

enum class Alignment { Left, Center, Right };

struct ControlLayout {
    std::string_view name;
    ControlKind kind;
    std::string_view text;
    int left, top, width, height;               // twips, relative to the parent
    std::string_view parent = {};               // the frame holding the control; empty: the screen
    std::string_view toolTip = {};              // as shown, blanks included
    std::optional<std::int32_t> backColor = {}; // &H00BBGGRR&
    std::optional<std::int32_t> foreColor = {};
    std::string_view fontName = {}; // empty: the screen's font
    double fontSize = 0;            // points; 0: the screen's size
    std::optional<bool> bold = {};  // empty: as the screen's font
    bool italic = false;
    Alignment alignment = Alignment::Left;
    bool visible = true;
    // Result boxes and the help box: reached by Tab (else only by a click).
    bool tabStop = false;
    // Entry boxes: the key filter's action code and the characters that can be typed or pasted
    // (0: no limit).
    int actionCode = 0;
    int maxLength = 0;
};

// A row of `kind` at (left, top) with its size, in the frame `parent` (empty: the screen or
// dialog itself); callers set what else their kind of row states.
constexpr ControlLayout PlacedRow(std::string_view name, ControlKind kind, std::string_view text,
                                  int left, int top, int width, int height,
                                  std::string_view parent = {}) {
    return {.name = name,
            .kind = kind,
            .text = text,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .parent = parent};
}

} // namespace ravelle::shell
