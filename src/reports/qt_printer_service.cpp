// The printer list and the current printer over QPrinterInfo, with the built-in PDF printer last.
#include "reports/qt_printer_service.h"

#include "common/failure.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace ravelle::reports {

namespace {

std::vector<std::string> systemPrinterNames() {
    std::vector<std::string> names;
    for (const QString& name : QPrinterInfo::availablePrinterNames()) {
        std::string deviceName = name.toStdString();
        if (deviceName != kPdfPrinterName) {
            names.push_back(std::move(deviceName));
        }
    }
    return names;
}

} // namespace

QtPrinterService::QtPrinterService() {
    const std::string systemDefault = QPrinterInfo::defaultPrinterName().toStdString();
    const std::vector<std::string> names = systemPrinterNames();
    if (!systemDefault.empty() &&
        std::find(names.begin(), names.end(), systemDefault) != names.end()) {
        current_ = systemDefault;
    } else if (!names.empty()) {
        current_ = names.front();
    } else {
        current_ = kPdfPrinterName;
    }
}

std::vector<std::string> QtPrinterService::printerNames() const {
    std::vector<std::string> names = systemPrinterNames();
    names.emplace_back(kPdfPrinterName);
    return names;
}

std::string QtPrinterService::currentPrinterName() const {
    return current_;
}

void QtPrinterService::makeCurrent(const std::string& deviceName) {
    const std::vector<std::string> names = printerNames();
    if (std::find(names.begin(), names.end(), deviceName) == names.end()) {
        throw failure::invalidCall();
    }
    current_ = deviceName;
}

bool QtPrinterService::currentIsPdf() const {
    return current_ == kPdfPrinterName;
}

void QtPrinterService::applyCurrentPrinter(QPrinter& printer) const {
    if (currentIsPdf()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
    } else {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(QString::fromStdString(current_));
    }
}

void QtPrinterService::adoptPrinter(const QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        current_ = kPdfPrinterName;
        return;
    }
    const std::string name = printer.printerName().toStdString();
    const std::vector<std::string> names = printerNames();
    if (std::find(names.begin(), names.end(), name) != names.end()) {
        current_ = name;
    }
}

} // namespace ravelle::reports
