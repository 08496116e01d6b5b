// The Qt printer service on this machine: the built-in PDF printer is always listed last and is
// current when the system has no printer; make-current accepts listed names only.
#include "reports/qt_printer_service.h"

#include "common/failure.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QtTest>

#include <algorithm>

using ravelle::reports::kPdfPrinterName;
using ravelle::reports::QtPrinterService;

class QtPrinterServiceTest : public QObject {
    Q_OBJECT

private slots:
    void pdfPrinterIsListedLast() {
        const QtPrinterService service;
        const auto names = service.printerNames();
        QVERIFY(!names.empty());
        QCOMPARE(names.back(), std::string(kPdfPrinterName));
        QCOMPARE(std::count(names.begin(), names.end(), std::string(kPdfPrinterName)), 1);
        QCOMPARE(names.size(), size_t(QPrinterInfo::availablePrinterNames().size() + 1));
    }

    void startsOnSystemDefaultOrPdf() {
        const QtPrinterService service;
        const QString systemDefault = QPrinterInfo::defaultPrinterName();
        if (QPrinterInfo::availablePrinterNames().isEmpty()) {
            QCOMPARE(service.currentPrinterName(), std::string(kPdfPrinterName));
            QVERIFY(service.currentIsPdf());
        } else if (!systemDefault.isEmpty()) {
            QCOMPARE(service.currentPrinterName(), systemDefault.toStdString());
        }
        const auto names = service.printerNames();
        QVERIFY(std::find(names.begin(), names.end(), service.currentPrinterName()) != names.end());
    }

    void makeCurrentByName() {
        QtPrinterService service;
        for (const std::string& name : service.printerNames()) {
            service.makeCurrent(name);
            QCOMPARE(service.currentPrinterName(), name);
        }
        QVERIFY(service.currentIsPdf());
        QPrinter printer;
        service.applyCurrentPrinter(printer);
        QCOMPARE(printer.outputFormat(), QPrinter::PdfFormat);
    }

    void unknownNameIsInvalidCallAndKeepsCurrent() {
        QtPrinterService service;
        const std::string before = service.currentPrinterName();
        try {
            service.makeCurrent("No Such Printer 4711");
            QFAIL("makeCurrent accepted a printer that is not in the list");
        } catch (const ravelle::Failure& failure) {
            QCOMPARE(failure.number(), 5);
            QCOMPARE(failure.description(), std::string("Invalid procedure call or argument"));
        }
        QCOMPARE(service.currentPrinterName(), before);
    }

    void adoptsPdfChosenInASystemDialog() {
        QtPrinterService service;
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        service.adoptPrinter(printer);
        QCOMPARE(service.currentPrinterName(), std::string(kPdfPrinterName));
    }
};

QTEST_MAIN(QtPrinterServiceTest)
#include "qt_printer_service_test.moc"
