// The main menu's appearance settings: the screen-colour items, the print-font items and the
// colour dialog.
#include "shell/welcome_window.h"

#include "common/checked_arithmetic.h"
#include "common/failure.h"
#include "common/number_reading.h"
#include "shell/colour_dialog.h"
#include "shell/message_box.h"
#include "shell/settings.h"
#include "shell/widget_properties.h"

#include <QAction>


namespace ravelle::shell {

namespace {

struct ColourChoice {
    int index;
    const char* background; // line 3
    const char* labelText;  // line 4
};

constexpr ColourChoice kColourChoices[] = {
    {1, "16777088", "0"},
    {2, "12648447", "0"},
    {3, "15269590", "0"},
    {4, "16777215", "0"},
    {5, "-2147483643", "-2147483640"},
};

constexpr std::int32_t kSystemWindowBackground = static_cast<std::int32_t>(0x80000005u);

} // namespace

void FrmWelcome::SetMenuBackColor(std::int32_t colour) {
    SetBackColor(centralWidget(), colour);
    backColor_ = colour;
}

void FrmWelcome::Menu7_Click(int index) {
    try {
        if (index == 7) {
            const std::optional<std::int32_t> chosen = ChooseColour(backColor_);
            if (!chosen) {
                // Cancel: the dialog signals that nothing was chosen; nothing changes.
                return;
            }
            settings().setValue(3, std::to_string(*chosen));
            SetMenuBackColor(StrictInt32(settings().value(3)));
        } else {
            const ColourChoice* choice = nullptr;
            for (const ColourChoice& candidate : kColourChoices) {
                if (candidate.index == index) {
                    choice = &candidate;
                }
            }
            if (choice == nullptr) {
                return;
            }
            settings().setValue(3, choice->background);
            settings().setValue(4, choice->labelText);
            SetMenuBackColor(index == 5 ? kSystemWindowBackground
                                        : StrictInt32(settings().value(3)));
        }
        settings().WriteSettingsFile();
        ColourLabels();
        repaint();
    } catch (const std::exception&) {
        // A failure ends the handler without a word; what was already stored stays.
        return;
    }
}

void FrmWelcome::MenuFont_Click(int index) {
    if (index == 2) {
        const std::string crLf = "\r\n";
        ShowMessageBox("Use this menu to set the font to be used when printing." + crLf + crLf +
                           "If your printing doesn't look right with the font you have " +
                           "selected, try the other." + crLf + crLf +
                           "Regardless of your selection, the Payment Schedule using the " +
                           "TIL/APR feature will print using a Courier (which is a fixed as "
                           "opposed " +
                           "to proportionally spaced) font.",
                       style::kOkOnly, "Select Font");
        return;
    }
    settings().setValue(12, std::to_string(index));
    CheckFontItem(index);
    settings().WriteSettingsFile();
}

void FrmWelcome::CheckFontItem(double value) {
    // An item number is a 16-bit integer: a value rounded outside its range overflows before
    // any item is looked for.
    const int index = checked::ToInt16(value);
    if (MenuFont_.count(index) == 0) {
        throw Failure(340, "Control array element '" + std::to_string(index) + "' doesn't exist");
    }
    MenuFont_[0]->setChecked(false);
    MenuFont_[1]->setChecked(false);
    // "What's this?" carries a mark only when the settings name it (line 12 holding 2).
    MenuFont_[index]->setCheckable(true);
    MenuFont_[index]->setChecked(true);
}

} // namespace ravelle::shell
