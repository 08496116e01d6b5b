// Failure kinds of the printer surface and the one composite operation it defines itself.
#include "reports/printer_surface.h"

#include "common/failure.h"

#include <string>

namespace ravelle::reports {

PrintFailureKind KindOf(const Failure& failure) {
    switch (failure.number()) {
    case 483:
        return PrintFailureKind::NotSupported;
    case 5:
        return PrintFailureKind::InvalidCall;
    case 32755:
        return PrintFailureKind::Cancelled;
    default:
        return PrintFailureKind::Other;
    }
}

void PrinterSurface::printNumber(long value) {
    const unsigned long magnitude =
        value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    const std::string digits = std::to_string(magnitude);
    print((value < 0 ? "-" : " ") + digits + " ");
}

} // namespace ravelle::reports
