// The colour-choice dialog behind a seam: the desktop installs the real modal dialog
// (toolkit.h), tests install a scripted choice. No Qt here.
#pragma once

#include <cstdint>
#include <optional>

namespace ravelle::shell {

// Whoever picks a colour: the desktop's modal dialog or a test's script.
class ColourChooser {
public:
    virtual ~ColourChooser() = default;
    // Shows the dialog, preset to `initial` (&H00BBGGRR&), and returns the chosen colour as one
    // &H00BBGGRR& value, or nothing when the user cancelled.
    virtual std::optional<std::int32_t> choose(std::int32_t initial) = 0;
};

// Shows the colour dialog modally. Nothing when cancelled, or when no chooser is installed.
std::optional<std::int32_t> ChooseColour(std::int32_t initial);

// Installs `chooser` for its lifetime and puts the previous one back when it ends.
class ScopedColourChooser {
public:
    explicit ScopedColourChooser(ColourChooser& chooser);
    ~ScopedColourChooser();
    ScopedColourChooser(const ScopedColourChooser&) = delete;
    ScopedColourChooser& operator=(const ScopedColourChooser&) = delete;

private:
    ColourChooser* previous_;
};

} // namespace ravelle::shell
