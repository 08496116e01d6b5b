// Filling the loan record from the apr options by driving the TIL screen's entry rules as a user
// types (cases/til_typing.h): each value is typed key by key into its field, in tab order, and
// the field is left.
#include "cli/apr_options.h"

#include "cases/til_typing.h"

#include <optional>
#include <string>

namespace ravelle::cli {
namespace {

using til::EntryControl;

// The rules' message boxes are recorded with the calculation's own messages and questions; a
// question gets the answer the request chose, as the calculation's do.
int recordAnswer(til::MemoryTilHost& host, const shell::MessageBoxRequest& request) {
    const shell::ButtonGroup buttons = shell::ButtonsOf(request.style);
    if (buttons == shell::ButtonGroup::YesNo || buttons == shell::ButtonGroup::YesNoCancel) {
        return host.Ask(request.style, request.title, request.text);
    }
    host.Show(request.style, request.title, request.text);
    return shell::result::kOk;
}

// Types `typed` into `field`; a key the field does not take, more characters than it holds, or
// an entry it refuses on leaving (with its message) is a usage error naming `option` as `naming`
// says.
void typeOption(cases::TilTyping& typing, EntryControl field, std::string_view option,
                ValueNaming naming, const std::string& typed) {
    const std::optional<cases::TypingRefusal> refusal = typing.type(field, typed);
    if (!refusal) {
        return;
    }
    const til::EntryControlFacts& facts = til::FactsOf(field);
    const bool amount = facts.actionCode == til::kAmountKeys;
    const std::string quoted = NameOfValue(option, naming) + " \"" + typed + "\": ";
    const std::string digitsOnly = quoted + "only up to " + std::to_string(facts.maxLength) +
                                   " digits can be typed into this field";
    switch (refusal->reason) {
    case cases::TypingRefusal::Reason::Key:
        throw UsageError(amount ? quoted + "only digits and the characters $ + , . can be typed "
                                           "into an amount"
                                : digitsOnly);
    case cases::TypingRefusal::Reason::Length:
        throw UsageError(amount ? quoted + "an amount field holds at most " +
                                      std::to_string(facts.maxLength) + " characters"
                                : digitsOnly);
    case cases::TypingRefusal::Reason::Refused:
        break;
    }
    throw UsageError(quoted + shell::ShownText(refusal->message));
}

} // namespace

void EnterAprLoan(const AprRequest& request, til::TilLoan& loan, til::MemoryTilHost& host,
                  til::TilEntryTexts* texts) {
    host.perseverance = std::string(request.perseverance);
    host.speed = std::string(request.speed);
    host.answer = request.answer;
    if (request.answerPreselected) {
        host.answerOf = shell::DefaultResultOf;
    }

    cases::TilTyping typing(
        loan, [&host](const shell::MessageBoxRequest& box) { return recordAnswer(host, box); });
    typeOption(typing, EntryControl::AmountFinanced, "amount-financed", request.naming,
               request.amountFinanced);
    // Typing 1 payment chooses "Actual Days"; more than 1 returns the list to "Monthly".
    typeOption(typing, EntryControl::NumPayments, "payments", request.naming, request.payments);
    // The irregular payments follow the most common payment until their fields are visited.
    typeOption(typing, EntryControl::MostCommonPayment, "payment", request.naming, request.payment);
    // Leaving the list commits the chosen frequency's constants (and its default days when the
    // choice changed them).
    typing.choose(request.frequencyListText);
    if (request.firstPeriodDays) {
        // Empty or 0: the frequency's default days.
        typeOption(typing, EntryControl::DaysInFirstPeriod, "first-period-days", request.naming,
                   *request.firstPeriodDays);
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
            typeOption(typing, EntryControl::IrregFirstPayment, "first-payment", request.naming,
                       *request.firstPayment);
        }
        if (request.finalPayment) {
            typeOption(typing, EntryControl::IrregFinalPayment, "final-payment", request.naming,
                       *request.finalPayment);
        }
    }
    // The entry texts the calculation reads.
    const til::TilEntryTexts& shown = typing.texts();
    host.SetEntryText(til::EntryField::TextAmountFinanced, shown.TextAmountFinanced);
    host.SetEntryText(til::EntryField::TextNumPayments, shown.TextNumPayments);
    host.SetEntryText(til::EntryField::TextMostCommonPayment, shown.TextMostCommonPayment);
    host.SetEntryText(til::EntryField::TextNumDaysInFirstPeriod, shown.TextNumDaysInFirstPeriod);
    host.frequencyText = shown.FrequencyofPay;
    if (texts != nullptr) {
        *texts = shown;
    }
}

} // namespace ravelle::cli
