// The process-wide seam behind ChooseColour.
#include "shell/colour_dialog.h"

#include <cstdio>

namespace ravelle::shell {

namespace {
ColourChooser* currentChooser = nullptr;
} // namespace

std::optional<std::int32_t> ChooseColour(std::int32_t initial) {
    if (currentChooser != nullptr) {
        return currentChooser->choose(initial);
    }
    std::fprintf(stderr, "[colour dialog, no chooser installed] treated as cancelled\n");
    return std::nullopt;
}

ScopedColourChooser::ScopedColourChooser(ColourChooser& chooser) : previous_(currentChooser) {
    currentChooser = &chooser;
}

ScopedColourChooser::~ScopedColourChooser() {
    currentChooser = previous_;
}

} // namespace ravelle::shell
