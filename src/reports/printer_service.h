// The system's printers as the program sees them: the list, the current printer and how to make
// another one current. The built-in PDF printer is always in the list, so a machine without any
// system printer still has a current printer.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace ravelle::reports {

class PrinterService {
public:
    virtual ~PrinterService() = default;

    // Device names, 0-based, in the order the Print Document dialog lists them.
    virtual std::vector<std::string> printerNames() const = 0;

    // The current printer's device name. Throws ravelle::Failure when it cannot be obtained.
    virtual std::string currentPrinterName() const = 0;

    // Later output goes to the printer with this device name. Throws ravelle::Failure
    // (5 "Invalid procedure call or argument") for a name that is not in the list.
    virtual void makeCurrent(const std::string& deviceName) = 0;
};

// The device name of the built-in printer that writes PDF files.
inline constexpr const char* kPdfPrinterName = "Ravelle PDF Writer";

} // namespace ravelle::reports
