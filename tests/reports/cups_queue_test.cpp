// Printing to a real CUPS queue: the queue named by RAVELLE_CUPS_QUEUE (set up by
// scripts/setup-cups-queue.sh, which writes each job as a PDF into ~/PDF or RAVELLE_CUPS_PDF_DIR)
// is in the printer list, and ravelle-cli prints the TIL report to it by name. Skipped when no
// queue is named.
#include "pdf_words.h"
#include "reports/qt_printer_service.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QThread>
#include <QtTest>

#include <algorithm>

using namespace ravelle::reports;
using namespace ravelle::reports::testing;

namespace {

QSet<QString> PdfFiles(const QString& folder) {
    const QStringList names = QDir(folder).entryList({"*.pdf"}, QDir::Files);
    return QSet<QString>(names.begin(), names.end());
}

} // namespace

class CupsQueueTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        queue_ = qEnvironmentVariable("RAVELLE_CUPS_QUEUE");
        if (queue_.isEmpty()) {
            QSKIP("RAVELLE_CUPS_QUEUE names no CUPS queue; scripts/setup-cups-queue.sh adds one");
        }
    }

    void theQueueIsListedBeforeThePdfPrinter() {
        const QtPrinterService printers;
        const auto names = printers.printerNames();
        const auto queue = std::find(names.begin(), names.end(), queue_.toStdString());
        QVERIFY(queue != names.end());
        QCOMPARE(names.back(), std::string(kPdfPrinterName));
    }

    void tilReportPrintedToTheQueueByName() {
        const QString folder =
            qEnvironmentVariable("RAVELLE_CUPS_PDF_DIR", QDir::homePath() + "/PDF");
        const QSet<QString> before = PdfFiles(folder);
        const CommandResult result =
            RunCli({"print", "til", "--amount-financed", "10000", "--payments", "36", "--payment",
                    "332.14", "--copies", "2", "--printer", queue_},
                   QDir::tempPath());
        QVERIFY2(result.exitCode == 0, qPrintable(result.err));
        QCOMPARE(result.out, "TIL calculations report printed to " + queue_ + "\n");

        // The queue writes the job when CUPS has run it: wait for a complete new PDF, up to a
        // minute.
        QString written;
        for (int attempt = 0; attempt < 240 && written.isEmpty(); ++attempt) {
            for (const QString& name : PdfFiles(folder) - before) {
                if (PdfPageCount(folder + "/" + name) > 0) {
                    written = folder + "/" + name;
                }
            }
            if (written.isEmpty()) {
                QThread::msleep(250);
            }
        }
        QVERIFY2(!written.isEmpty(), qPrintable("no PDF appeared in " + folder));
        // Two copies: two pages in the one job. (The queue's PDF carries its text as drawn
        // glyphs, so only its pages are checked here; the text is checked on the PDF printer.)
        const int pages = PdfPageCount(written);
        QFile::remove(written);
        QCOMPARE(pages, 2);
        QCOMPARE(PdfFiles(folder) - before, QSet<QString>{});
    }

private:
    QString queue_;
};

QTEST_MAIN(CupsQueueTest)
#include "cups_queue_test.moc"
