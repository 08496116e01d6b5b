// The TIL screen's exact APR and disclosure check: after every successful Calculate the same loan
// goes through the Appendix J engine (til::ComputeExactApr), its APR shows in ExactApr and, when
// the stepped APR differs from it by more than 0.005 point, a red note beside it says so with
// both figures; "Check a Disclosure..." judges disclosed figures against that result.
#include "screens/til/disclosure_check_dialog.h"
#include "screens/til/frm_til_data_entry.h"

#include "calc/til/exact_apr.h"
#include "shell/case_document.h"
#include "shell/message_box.h"
#include "shell/widget_properties.h"

#include <QLabel>
#include <QLineEdit>

namespace ravelle::til {

void FrmTILDataEntryNEW::clearExactApr() {
    exact_.reset();
    controls_.ExactApr->clear();
    controls_.ExactAprNote->clear();
}

void FrmTILDataEntryNEW::showExactApr() {
    clearExactApr();
    // A refused, stopped or abandoned calculation has no APR to compare with.
    const bool succeeded = loan_.ReturnCode == 0 && !host_.ResultText(ResultField::APR_0).empty() &&
                           !host_.ResultText(ResultField::APR_2).empty();
    if (!succeeded) {
        return;
    }
    appj::Outcome<appj::AppjResult> computed =
        ComputeExactApr(ExactAprLoanOf(loan_, host_.FrequencyText()));
    if (const appj::Refusal* refusal = std::get_if<appj::Refusal>(&computed)) {
        controls_.ExactAprNote->setText(shell::QText("No Appendix J APR: " + refusal->message));
        return;
    }
    exact_ = std::move(std::get<appj::AppjResult>(computed));
    controls_.ExactApr->setText(shell::QText(ExactAprText(exact_->apr)));
    if (const std::optional<std::string> warning =
            SteppedAprWarning(loan_.testrate * loan_.ratedivisor, exact_->apr)) {
        controls_.ExactAprNote->setText(shell::QText(*warning));
    }
}

void FrmTILDataEntryNEW::CheckDisclosure() {
    if (calculating_) {
        return;
    }
    PressCalculate();
    if (!exact_) {
        // Calculate has shown why there is no APR, or the note says why the engine refused it.
        if (!controls_.ExactAprNote->text().isEmpty()) {
            shell::ShowMessageBox("The disclosure cannot be checked.\r\n\r\n" +
                                      controls_.ExactAprNote->text().toStdString(),
                                  shell::style::kExclamation);
        }
        return;
    }
    DisclosureCheckDialog dialog(*exact_, disclosureCheck_, this);
    dialog.exec();
    if (dialog.checked()) {
        setDisclosureCheck(*dialog.checked());
    }
}

void FrmTILDataEntryNEW::setDisclosureCheck(DisclosureCheckEntries entries) {
    disclosureCheck_ = std::move(entries);
    // The check is part of the case: a new one is an unsaved change.
    caseDocument_->refreshTitle();
}

} // namespace ravelle::til
