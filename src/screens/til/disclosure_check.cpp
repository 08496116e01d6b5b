// The disclosure check's entries and field rules.
#include "screens/til/disclosure_check.h"

#include "calc/til/til_messages.h"
#include "calc/tolerance/disclosed_apr.h"
#include "screens/til/til_entry_rules.h"
#include "shell/message_box.h"

#include <algorithm>

namespace ravelle::til {
namespace {

constexpr const char* kNotAnApr =
    "The text you have entered in this cell does not seem to be a valid annual percentage rate "
    "(in percent, such as 11.00).\r"
    "You may not proceed without fixing it.";

constexpr const char* kAprName = "apr";
constexpr const char* kFinanceChargeName = "finance_charge";
constexpr const char* kSecuredName = "secured_by_dwelling";

bool isBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

// Answers every box by keeping its text: the rules run without showing anything.
class KeptMessage : public shell::MessageBoxResponder {
public:
    int answer(const shell::MessageBoxRequest& request) override {
        text = request.text;
        return shell::result::kOk;
    }
    std::string text;
};

// The text `leave` makes of `text`, or none when it refuses it.
std::optional<std::string> quietlyLeft(bool (*leave)(std::string&), std::string text) {
    return LeaveQuietly(leave, text) ? std::nullopt : std::optional(std::move(text));
}

} // namespace

std::optional<std::string> LeaveQuietly(bool (*leave)(std::string&), std::string& text) {
    KeptMessage kept;
    const shell::ScopedMessageBoxResponder quiet(kept);
    if (leave(text)) {
        return std::nullopt;
    }
    return kept.text;
}

bool DisclosureCheckEntries::empty() const {
    return apr.empty() && financeCharge.empty();
}

bool LeaveDisclosedAprField(std::string& text) {
    if (isBlank(text)) {
        text.clear();
        return true;
    }
    if (!tolerance::ReadDisclosedApr(text)) {
        shell::ShowMessageBox(kNotAnApr, shell::style::kCritical,
                              std::string(messages::kTitleSorryBut));
        return false;
    }
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    if (text.back() == '%') {
        text.pop_back();
    }
    return true;
}

bool LeaveDisclosedFinanceChargeField(std::string& text) {
    int failed = 0;
    CheckEntryValue(text, 0, kEntryKindDollarAmount, failed);
    if (failed != 0) {
        return false;
    }
    text = isBlank(text) ? std::string() : DollarFieldText(text);
    return true;
}

tolerance::Disclosed DisclosedFigures(const DisclosureCheckEntries& entries) {
    tolerance::Disclosed disclosed;
    if (const std::optional<tolerance::DisclosedApr> apr =
            tolerance::ReadDisclosedApr(entries.apr)) {
        disclosed.apr = apr->apr;
        disclosed.aprDecimals = apr->decimals;
    }
    if (!isBlank(entries.financeCharge)) {
        disclosed.financeCharge = DollarFieldValue(entries.financeCharge);
    }
    disclosed.securedByDwelling = entries.securedByDwelling;
    return disclosed;
}

std::map<std::string, std::string> DisclosureCheckTexts(const DisclosureCheckEntries& entries) {
    if (entries.empty()) {
        return {};
    }
    return {{kAprName, entries.apr},
            {kFinanceChargeName, entries.financeCharge},
            {kSecuredName, entries.securedByDwelling ? "yes" : "no"}};
}

std::variant<DisclosureCheckEntries, std::string>
DisclosureCheckFromTexts(const std::map<std::string, std::string>& texts) {
    DisclosureCheckEntries entries;
    for (const auto& [name, text] : texts) {
        std::optional<std::string> left;
        if (name == kAprName) {
            left = quietlyLeft(LeaveDisclosedAprField, text);
            entries.apr = left.value_or("");
        } else if (name == kFinanceChargeName) {
            left = quietlyLeft(LeaveDisclosedFinanceChargeField, text);
            entries.financeCharge = left.value_or("");
        } else if (name == kSecuredName) {
            if (text == "yes" || text == "no") {
                left = text;
                entries.securedByDwelling = text == "yes";
            }
        } else {
            return "The disclosure check has an entry \"" + name +
                   "\" that is not one of \"apr\", \"finance_charge\" and \"secured_by_dwelling\".";
        }
        if (!left) {
            return "The disclosure check's \"" + name + "\" entry \"" + text + "\" is not " +
                   (name == kAprName             ? "an annual percentage rate such as 11.00."
                    : name == kFinanceChargeName ? "a dollar amount such as 661.88."
                                                 : "\"yes\" or \"no\".");
        }
    }
    return entries;
}

} // namespace ravelle::til
