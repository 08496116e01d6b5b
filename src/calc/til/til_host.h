// TilHost: everything the APR engine needs from the screen (or any other caller) that drives it:
// message boxes, the result and entry texts, focus, pointer, the stand-by notice, the stop
// button, the event pump, the per-pass progress and the two search settings. No toolkit types.
#pragma once

#include <string>
#include <string_view>

namespace ravelle::til {

// Message-box styles and the buttons a question returns.
inline constexpr int kStyleOk = 0;
inline constexpr int kStyleCritical = 16;    // OK, critical icon
inline constexpr int kStyleInformation = 64; // OK, information icon
inline constexpr int kStyleYesNoCancel = 3;
inline constexpr int kStyleYesNoWarningNoDefault = 308; // Yes/No, warning icon, No preselected
inline constexpr int kAnswerCancel = 2;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;

// The read-only result fields of the TIL screen, by object name.
enum class ResultField {
    Text2_0,      // Text2(0): amount financed
    Text2_1,      // Text2(1): finance charge
    Text2_2,      // Text2(2): total of payments
    Text2_3,      // Text2(3): regular payment
    Text2_4,      // Text2(4): number of payments
    APR_0,        // APR(0): APR at two decimals
    APR_1,        // APR(1): three decimals
    APR_2,        // APR(2): four decimals, written by the refinement
    TestNumber_3, // TestNumber(3): present value at the rate shown
};
inline constexpr int kResultFieldCount = 9;

// The object name of a result field: "Text2(0)", "APR(2)", "TestNumber(3)".
std::string_view ResultFieldName(ResultField field);

// The entry fields the engine reads (and, for the days, writes).
enum class EntryField {
    TextAmountFinanced,
    TextNumPayments,
    TextMostCommonPayment,
    TextNumDaysInFirstPeriod,
};

// Where the engine moves the focus. Window: the TIL screen itself.
enum class FocusTarget {
    Window,
    TextAmountFinanced,
    TextNumPayments,
    TextMostCommonPayment,
    TextNumDaysInFirstPeriod,
};

// Mouse pointers of the screen, by their numbers.
enum class Pointer { Arrow = 1, IBeam = 3, Hourglass = 11 };

class TilHost {
public:
    virtual ~TilHost() = default;

    // A modal question; returns kAnswerYes, kAnswerNo or kAnswerCancel. An empty title means
    // the application's own title ("Ravelle"). Line breaks in the text are CR or CR LF.
    virtual int Ask(int style, std::string_view title, std::string_view text) = 0;
    // A modal message with an OK button; the same conventions as Ask.
    virtual void Show(int style, std::string_view title, std::string_view text) = 0;

    virtual void SetResultText(ResultField field, std::string_view text) = 0;
    virtual std::string ResultText(ResultField field) const = 0;

    // The text of an entry field, and the days field's new text (Calculate fills an empty one).
    virtual std::string EntryText(EntryField field) const = 0;
    virtual void SetEntryText(EntryField field, std::string_view text) = 0;
    // The text the frequency list FrequencyofPay shows ("Monthly", ..., "Actual Days").
    virtual std::string FrequencyText() const = 0;

    // Focus moves run the fields' leaving rules, which may change the loan record (and may even
    // press Calculate again); the engine reads the record afresh after each of these calls.
    virtual void SetFocus(FocusTarget target) = 0;
    virtual void SetPointer(Pointer pointer) = 0;
    virtual void SetStandByVisible(bool visible) = 0;    // StandByMessage
    virtual void SetStopButtonVisible(bool visible) = 0; // StopButton
    // Handles pending window events; a StopButton click seen here calls StopButtonClick.
    virtual void PumpEvents() = 0;

    // Once per refinement pass, in place of formatting the two progress fields and pumping
    // events: the rate now tried (per period), the present value at it, and the periods per year
    // x 100. The host pumps events here, as often as it likes (a click on StopButton must reach
    // StopButtonClick through this call, and is then seen at the next pass), and may show the
    // figures with ProgressAprText / ProgressTestNumberText. The engine writes the final texts
    // of APR(2) and TestNumber(3) itself when the search ends.
    virtual void Progress(double testrate, double presentValue, double ratedivisor) = 0;

    // A line of the settings, as text: 10 is the perseverance factor, 11 the speed factor.
    virtual std::string SettingsLine(int line) const = 0;
};

} // namespace ravelle::til
