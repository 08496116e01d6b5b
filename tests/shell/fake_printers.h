// Test support: a printer service with a fixed list, or one whose current printer cannot be
// obtained.
#pragma once

#include "common/failure.h"
#include "reports/printer_service.h"

#include <string>
#include <vector>

namespace ravelle::shell::testing {

class FakePrinters : public reports::PrinterService {
public:
    explicit FakePrinters(std::vector<std::string> names = {"Office Laser", "Ravelle PDF Writer"})
        : names_(std::move(names)), current_(names_.empty() ? "" : names_.front()) {}

    std::vector<std::string> printerNames() const override { return names_; }
    std::string currentPrinterName() const override {
        if (current_.empty()) {
            throw failure::printerError();
        }
        return current_;
    }
    void makeCurrent(const std::string& deviceName) override { current_ = deviceName; }

private:
    std::vector<std::string> names_;
    std::string current_;
};

} // namespace ravelle::shell::testing
