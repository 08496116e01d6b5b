// The catalogue of the message window: caption, text, where the text goes and its font size,
// by message number (101, 103, 104, 121). Texts join paragraphs with CR LF; a blank line between
// paragraphs is CR LF CR LF.
#pragma once

#include <optional>
#include <string>

namespace ravelle::shell {

struct MessageText {
    std::string caption;
    std::string body;
    // True: the body goes into the scrolling text box `HelpBox`; false: into the label `Label1(0)`.
    bool scrolling = false;
    double bodyFontSize = 9;
};

// The message `number` shows; nothing for a number outside the catalogue.
std::optional<MessageText> MessageTextFor(int number);

} // namespace ravelle::shell
