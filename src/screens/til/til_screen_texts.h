// The fixed texts of the TIL screen: the help topics of its help box and the explanations its
// buttons and Options menu show. No Qt.
#pragma once

#include <string>

namespace ravelle::til {

// The text of help topic `HelpNum` (1 to 7: amount financed, number of payments, most common
// payment, days in first period, irregular first payment, irregular final payment, frequency);
// an empty text for any other number. Paragraphs are separated by CR LF CR LF.
std::string HelpTopicText(int HelpNum);

// The "Exceptions, Warnings and Provisos !" button's message.
extern const char* const kWarningsText;

// "What's this?" under Perseverance and under Speed.
extern const char* const kPerseveranceExplanation;
extern const char* const kSpeedExplanation;

// Shown when loading the screen fails, before the numbered notice.
extern const char* const kLoadFailureText;

} // namespace ravelle::til
