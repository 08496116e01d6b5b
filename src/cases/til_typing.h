// The TIL screen's entry controls without the screen: a freshly loaded screen's entry rules on a
// loan record, typed into as a user types (enter the field, type over its selected text key by
// key, leave it) and the frequency chosen in the list. The rules' message boxes go to the
// caller's answer instead of the screen. The command line and case files enter loans this way.
#pragma once

#include "calc/til/til_loan.h"
#include "screens/til/til_entry_rules.h"
#include "shell/message_box.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ravelle::cases {

// Why a field did not take a text.
struct TypingRefusal {
    enum class Reason {
        Key,     // a character the field's key filter swallows
        Length,  // more characters than the field takes
        Refused, // the field refused the entry when it was left
    };
    Reason reason = Reason::Refused;
    // Refused: the field's message as its box showed it (CR or CR LF breaks); empty when the
    // field said nothing.
    std::string message;
};

class TilTyping {
public:
    // Every message box of the rules, answered by `answer` (a question's result number).
    using Answer = std::function<int(const shell::MessageBoxRequest&)>;

    // The screen as it loads: "Monthly" chosen, its constants set on `loan`.
    TilTyping(til::TilLoan& loan, Answer answer);
    TilTyping(const TilTyping&) = delete;
    TilTyping& operator=(const TilTyping&) = delete;

    // Enters `field`, types `typed` over its selected text and leaves it. Nothing is typed when
    // a key of `typed` would be swallowed or the text is longer than the field takes.
    std::optional<TypingRefusal> type(til::EntryControl field, std::string_view typed);

    // Enters the frequency list, chooses `listText` in it and leaves it.
    void choose(std::string_view listText);

    const til::TilEntryTexts& texts() const { return texts_; }
    bool irregularEnabled() const { return texts_.irregularEnabled; }

private:
    void edited(til::EntryControl field);

    til::TilEntryTexts texts_;
    til::TilEntryRules rules_;
    Answer answer_;
};

} // namespace ravelle::cases
