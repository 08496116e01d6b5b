// The TIL screen as the APR engine's host: the engine's messages become message boxes, its texts
// the screen's fields, its focus moves run the entry fields' rules, and its per-pass progress is
// shown at most about 30 times a second, so the search is not slowed by repainting.
#pragma once

#include "calc/til/til_host.h"
#include "screens/til/til_screen_widgets.h"

#include <QElapsedTimer>

#include <functional>

class QWidget;

namespace ravelle::shell {
class Settings;
}

namespace ravelle::til {

class TilScreenHost : public TilHost {
public:
    // The least time between two showings of the search's progress, in milliseconds. Window
    // events are pumped at the same moments, so a click on StopButton is seen within it.
    static constexpr int kProgressIntervalMs = 33;

    // `moveFocus` gives a control (or the window) the focus and runs the leaving rules of the
    // field that lost it before returning.
    TilScreenHost(QWidget& window, const TilScreenControls& controls,
                  const shell::Settings& settings, std::function<void(FocusTarget)> moveFocus);

    int Ask(int style, std::string_view title, std::string_view text) override;
    void Show(int style, std::string_view title, std::string_view text) override;
    void SetResultText(ResultField field, std::string_view text) override;
    std::string ResultText(ResultField field) const override;
    std::string EntryText(EntryField field) const override;
    void SetEntryText(EntryField field, std::string_view text) override;
    std::string FrequencyText() const override;
    void SetFocus(FocusTarget target) override;
    void SetPointer(Pointer pointer) override;
    void SetStandByVisible(bool visible) override;
    void SetStopButtonVisible(bool visible) override;
    void PumpEvents() override;
    void Progress(double testrate, double presentValue, double ratedivisor) override;
    std::string SettingsLine(int line) const override;

    // How many times the search's progress was put on the screen since the host was made.
    long progressShown() const { return progressShown_; }

private:
    QLineEdit* resultBox(ResultField field) const;
    QWidget* entryBox(EntryField field) const;

    QWidget& window_;
    const TilScreenControls& controls_;
    const shell::Settings& settings_;
    std::function<void(FocusTarget)> moveFocus_;
    QElapsedTimer sinceShown_;
    long progressShown_ = 0;
};

} // namespace ravelle::til
