// The printer service over Qt PrintSupport: the system's printers (CUPS, through QPrinterInfo)
// followed by the built-in PDF printer, which is current when the system offers no printer.
#pragma once

#include "reports/printer_service.h"

#include <string>
#include <vector>

class QPrinter;

namespace ravelle::reports {

class QtPrinterService : public PrinterService {
public:
    // Starts with the system's default printer current, or the PDF printer when there is none.
    QtPrinterService();

    std::vector<std::string> printerNames() const override;
    std::string currentPrinterName() const override;
    void makeCurrent(const std::string& deviceName) override;

    // True when the current printer is the built-in PDF printer.
    bool currentIsPdf() const;

    // Points a QPrinter at the current printer: the named system queue, or PDF output.
    void applyCurrentPrinter(QPrinter& printer) const;

    // Records the printer a system dialog chose, so that it becomes current here as well.
    void adoptPrinter(const QPrinter& printer);

private:
    std::string current_;
};

} // namespace ravelle::reports
