// Typing into the TIL screen's entry rules without the screen.
#include "cases/til_typing.h"

namespace ravelle::cases {
namespace {

using til::EntryControl;

// Routes the rules' message boxes to the typing's answer while a field is typed or left, and
// remembers the last one, which is a refused field's reason.
class Answering : public shell::MessageBoxResponder {
public:
    explicit Answering(const TilTyping::Answer& answer) : answer_(answer), installed_(*this) {}

    int answer(const shell::MessageBoxRequest& request) override {
        last = request.text;
        return answer_ ? answer_(request) : shell::DefaultResultOf(request.style);
    }

    std::string last;

private:
    const TilTyping::Answer& answer_;
    shell::ScopedMessageBoxResponder installed_;
};

} // namespace

TilTyping::TilTyping(til::TilLoan& loan, Answer answer)
    : rules_(loan, texts_), answer_(std::move(answer)) {
    const Answering answering(answer_);
    rules_.Load();
}

std::optional<TypingRefusal> TilTyping::type(EntryControl field, std::string_view typed) {
    const til::EntryControlFacts& facts = til::FactsOf(field);
    for (const char key : typed) {
        int KeyAscii = static_cast<unsigned char>(key);
        til::CheckWhatIsPressed(KeyAscii, facts.actionCode);
        // Backspace gets through the filter but types nothing.
        if (KeyAscii == 0 || key == '\b') {
            return TypingRefusal{TypingRefusal::Reason::Key, {}};
        }
    }
    if (typed.size() > static_cast<std::size_t>(facts.maxLength)) {
        return TypingRefusal{TypingRefusal::Reason::Length, {}};
    }

    Answering answering(answer_);
    rules_.GotFocus(field);
    // Entering the field selected its whole text: the first key replaces it.
    std::string& text = texts_.textOf(field);
    const bool wasEmpty = text.empty();
    text.clear();
    if (typed.empty() && !wasEmpty) {
        edited(field);
    }
    for (const char key : typed) {
        text += key;
        edited(field);
    }
    answering.last.clear();
    if (rules_.LostFocus(field).focusBack) {
        return TypingRefusal{TypingRefusal::Reason::Refused, answering.last};
    }
    // A Yes to the single-payment question presses Calculate, which the caller runs anyway once
    // every field is entered.
    return std::nullopt;
}

void TilTyping::choose(std::string_view listText) {
    const Answering answering(answer_);
    rules_.GotFocus(EntryControl::Frequency);
    rules_.SetFrequency(listText);
    rules_.LostFocus(EntryControl::Frequency);
}

// The number of payments' Change rule runs at every edit.
void TilTyping::edited(EntryControl field) {
    if (field == EntryControl::NumPayments) {
        rules_.NumPaymentsChanged();
    }
}

} // namespace ravelle::cases
