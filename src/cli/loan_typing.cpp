// Filling the loan record from the apr options by driving the TIL screen's entry rules as a user
// types: each value is typed key by key into its field, in tab order, and the field is left.
#include "cli/apr_options.h"

#include "screens/til/til_entry_rules.h"
#include "shell/message_box.h"

#include <optional>
#include <string>

namespace ravelle::cli {
namespace {

using til::EntryControl;
using til::EntryControlFacts;

// The message boxes of the entry rules, recorded with the calculation's own messages and
// questions; a question gets the answer the request chose, as the calculation's do.
class EntryMessages : public shell::MessageBoxResponder {
public:
    explicit EntryMessages(til::MemoryTilHost& host) : host_(host) {}

    int answer(const shell::MessageBoxRequest& request) override {
        const shell::ButtonGroup buttons = shell::ButtonsOf(request.style);
        if (buttons == shell::ButtonGroup::YesNo || buttons == shell::ButtonGroup::YesNoCancel) {
            return host_.Ask(request.style, request.title, request.text);
        }
        host_.Show(request.style, request.title, request.text);
        return shell::result::kOk;
    }

private:
    til::MemoryTilHost& host_;
};

// The screen's entry controls as a user meets them, on the loan record.
class LoanTyping {
public:
    LoanTyping(til::TilLoan& loan, til::MemoryTilHost& host, ValueNaming naming)
        : host_(host), naming_(naming), rules_(loan, texts_) {
        // The screen loads with "Monthly" chosen and its days in the days field.
        rules_.Load();
    }

    // Enters `field`, types `typed` over its selected text and leaves it. A key the field does
    // not take, more characters than it holds, or an entry it refuses on leaving (its message
    // then shown) is a usage error naming `option`.
    void type(EntryControl field, std::string_view option, const std::string& typed) {
        const EntryControlFacts& facts = til::FactsOf(field);
        const std::string quoted = NameOfValue(option, naming_) + " \"" + typed + "\": ";
        checkKeys(facts, quoted, typed);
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
        leave(field, quoted);
    }

    // Enters the frequency list, clicks `listText` in it and leaves it.
    void choose(std::string_view listText) {
        rules_.GotFocus(EntryControl::Frequency);
        rules_.SetFrequency(listText);
        rules_.LostFocus(EntryControl::Frequency);
    }

    bool irregularEnabled() const { return texts_.irregularEnabled; }

    // The entry texts the calculation reads.
    void showTo(til::MemoryTilHost& host) const {
        host.SetEntryText(til::EntryField::TextAmountFinanced, texts_.TextAmountFinanced);
        host.SetEntryText(til::EntryField::TextNumPayments, texts_.TextNumPayments);
        host.SetEntryText(til::EntryField::TextMostCommonPayment, texts_.TextMostCommonPayment);
        host.SetEntryText(til::EntryField::TextNumDaysInFirstPeriod,
                          texts_.TextNumDaysInFirstPeriod);
        host.frequencyText = texts_.FrequencyofPay;
    }

private:
    // Every key of `typed` must get through the field's key filter, and the field must hold it.
    static void checkKeys(const EntryControlFacts& facts, const std::string& quoted,
                          const std::string& typed) {
        const bool amount = facts.actionCode == til::kAmountKeys;
        const std::string digitsOnly = quoted + "only up to " + std::to_string(facts.maxLength) +
                                       " digits can be typed into this field";
        for (const char key : typed) {
            int KeyAscii = static_cast<unsigned char>(key);
            til::CheckWhatIsPressed(KeyAscii, facts.actionCode);
            // Backspace gets through the filter but types nothing.
            if (KeyAscii == 0 || key == '\b') {
                throw UsageError(amount ? quoted + "only digits and the characters $ + , . can "
                                                   "be typed into an amount"
                                        : digitsOnly);
            }
        }
        if (typed.size() > static_cast<std::size_t>(facts.maxLength)) {
            throw UsageError(amount ? quoted + "an amount field holds at most " +
                                          std::to_string(facts.maxLength) + " characters"
                                    : digitsOnly);
        }
    }

    // The number of payments' Change rule runs at every edit.
    void edited(EntryControl field) {
        if (field == EntryControl::NumPayments) {
            rules_.NumPaymentsChanged();
        }
    }

    void leave(EntryControl field, const std::string& quoted) {
        const std::size_t shownBefore = host_.shown.size();
        const til::LeaveOutcome outcome = rules_.LostFocus(field);
        if (outcome.focusBack) {
            // The field refused the entry and showed why.
            const std::string why = host_.shown.size() > shownBefore
                                        ? shell::ShownText(host_.shown.back().text)
                                        : std::string("the field refused the entry");
            throw UsageError(quoted + why);
        }
        // A Yes to the single-payment question presses Calculate, which the command does anyway
        // once every field is entered.
    }

    til::MemoryTilHost& host_;
    ValueNaming naming_;
    til::TilEntryTexts texts_;
    til::TilEntryRules rules_;
};

} // namespace

void EnterAprLoan(const AprRequest& request, til::TilLoan& loan, til::MemoryTilHost& host) {
    host.perseverance = std::string(request.perseverance);
    host.speed = std::string(request.speed);
    host.answer = request.answer;
    if (request.answerPreselected) {
        host.answerOf = shell::DefaultResultOf;
    }

    EntryMessages messages(host);
    const shell::ScopedMessageBoxResponder answering(messages);
    LoanTyping typing(loan, host, request.naming);
    typing.type(EntryControl::AmountFinanced, "amount-financed", request.amountFinanced);
    // Typing 1 payment chooses "Actual Days"; more than 1 returns the list to "Monthly".
    typing.type(EntryControl::NumPayments, "payments", request.payments);
    // The irregular payments follow the most common payment until their fields are visited.
    typing.type(EntryControl::MostCommonPayment, "payment", request.payment);
    // Leaving the list commits the chosen frequency's constants (and its default days when the
    // choice changed them).
    typing.choose(request.frequencyListText);
    if (request.firstPeriodDays) {
        // Empty or 0: the frequency's default days.
        typing.type(EntryControl::DaysInFirstPeriod, "first-period-days", *request.firstPeriodDays);
    }
    // The irregular payments' fields take entries only with two payments or more; 0 or nothing
    // typed there means the most common payment.
    if (request.firstPayment || request.finalPayment) {
        if (!typing.irregularEnabled()) {
            throw UsageError(NameOfValue("first-payment", request.naming) + " and " +
                             NameOfValue("final-payment", request.naming) +
                             " need at least 2 payments");
        }
        if (request.firstPayment) {
            typing.type(EntryControl::IrregFirstPayment, "first-payment", *request.firstPayment);
        }
        if (request.finalPayment) {
            typing.type(EntryControl::IrregFinalPayment, "final-payment", *request.finalPayment);
        }
    }
    typing.showTo(host);
}

} // namespace ravelle::cli
