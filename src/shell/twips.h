// Twips (1/1440 inch) and device-independent pixels: 15 twips make one pixel at 96 dpi. Qt scales
// device-independent pixels to the screen, so these two functions are the only conversion.
#pragma once

#include <cmath>

namespace ravelle::shell {

inline constexpr int kTwipsPerPixel = 15;

// Twips to device-independent pixels, rounded to the nearest pixel (halves away from zero).
inline int TwipsToPixels(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

// Device-independent pixels to twips; exact.
inline int PixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

} // namespace ravelle::shell
