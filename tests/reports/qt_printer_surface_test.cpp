// The Qt printer surface on the built-in PDF printer: the report fonts resolve to the Liberation
// fonts and measure as the font model says, positions land where they are placed in the PDF, no
// line reaches below the printable area, and a PDF that cannot be written whole replaces nothing.
#include "reports/qt_printer_surface.h"

#include "common/failure.h"
#include "reports/font_metrics_model.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>

#include <sys/resource.h>

using namespace ravelle::reports;

namespace {

int PdfPageCount(const QString& path) {
    QProcess pdfinfo;
    pdfinfo.start("pdfinfo", {path});
    pdfinfo.waitForFinished(10000);
    const QString out = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    const auto match = QRegularExpression(R"(Pages:\s+(\d+))").match(out);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The bounding boxes pdftotext finds, as "word xMin yMin" lines in points.
QString PdfWords(const QString& path) {
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-bbox", path, "-"});
    pdftotext.waitForFinished(10000);
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

} // namespace

class QtPrinterSurfaceTest : public QObject {
    Q_OBJECT

private slots:
    void reportFontsResolveToLiberation_data() {
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QString>("resolved");
        QTest::newRow("courier") << "Courier New"
                                 << "Liberation Mono";
        QTest::newRow("times") << "Times New Roman"
                               << "Liberation Serif";
    }
    void reportFontsResolveToLiberation() {
        QFETCH(QString, requested);
        QFETCH(QString, resolved);
        QCOMPARE(QFontInfo(QFont(requested)).family(), resolved);
    }

    void courierNewTwelvePointIs144TwipsPerCharacter() {
        QtPrinterService printers;
        printers.makeCurrent(kPdfPrinterName);
        QtPrinterSurface surface(printers);
        surface.setFontName("Courier New");
        surface.setFontSize(12);
        QCOMPARE(surface.textWidth("X"), 144.0f);
        QCOMPARE(surface.textWidth("Schedule of Payments"), 20 * 144.0f);
        QCOMPARE(surface.textWidth(std::string(75, 'W')), 75 * 144.0f);
        surface.column(69);
        QCOMPARE(surface.currentX(), 9792.0f);
        surface.setBold(true);
        QCOMPARE(surface.textWidth("$1,234.56"), 9 * 144.0f);
    }

    void widthsAndLineHeightsMatchTheFontModel_data() {
        QTest::addColumn<QString>("font");
        QTest::addColumn<double>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("text");
        QTest::newRow("courier label")
            << "Courier New" << 12.0 << false << "         Amount of each periodic payment:";
        QTest::newRow("times label")
            << "Times New Roman" << 13.0 << false << "Number of days in irregular first period:";
        QTest::newRow("times money") << "Times New Roman" << 13.0 << false << "$10,000.00";
        QTest::newRow("times apr") << "Times New Roman" << 13.0 << false << "12.6825% (12.68%)";
        QTest::newRow("times bold")
            << "Times New Roman" << 13.0 << true << "Annual Percentage Rate Calculation";
        QTest::newRow("times 12") << "Times New Roman" << 12.0 << false
                                  << "Prepared using software associated with the";
        QTest::newRow("every character") << "Times New Roman" << 13.0 << false
                                         << " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRS"
                                            "TUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";
    }
    void widthsAndLineHeightsMatchTheFontModel() {
        QFETCH(QString, font);
        QFETCH(double, size);
        QFETCH(bool, bold);
        QFETCH(QString, text);
        QtPrinterService printers;
        printers.makeCurrent(kPdfPrinterName);
        QtPrinterSurface surface(printers);
        surface.setFontName(font.toStdString());
        surface.setFontSize(size);
        surface.setBold(bold);
        const std::string name = font.toStdString();
        QCOMPARE(surface.textWidth(text.toStdString()),
                 ModelTextWidth(name, size, bold, text.toStdString()));
        surface.endLine();
        QCOMPARE(surface.currentY(), ModelLineHeight(name, size, bold));
        surface.setCurrentX(0);
        surface.column(11);
        QCOMPARE(surface.currentX(), 10 * ModelAverageCharWidth(name, size, bold));
    }

    void pdfPrinterWritesPagesWithTextWhereItWasPlaced() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("surface.pdf");
        QtPrinterService printers;
        printers.makeCurrent(kPdfPrinterName);
        QtPrinterSurface surface(printers);
        QVERIFY(surface.printsToFile());
        surface.setOutputFile(path.toStdString());
        surface.setFontName("Courier New");
        surface.setFontSize(12);
        surface.setCurrentX(1440);
        surface.setCurrentY(2880);
        surface.print("Alpha");
        surface.newPage();
        surface.print("Beta");
        surface.endDocument();

        QCOMPARE(PdfPageCount(path), 2);
        // Alpha: one inch right of and two inches below the printable area's top-left corner,
        // which lies a quarter inch in from the paper's edges.
        const QString words = PdfWords(path);
        const QRegularExpression alphaBox(
            R"re(xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">Alpha<)re");
        const auto alpha = alphaBox.match(words);
        QVERIFY2(alpha.hasMatch(), qPrintable(words));
        QVERIFY(qAbs(alpha.captured(1).toDouble() - 90.0) < 0.5);
        QVERIFY(qAbs(alpha.captured(2).toDouble() - 162.0) < 1.0);
        QVERIFY(words.contains(">Beta<"));
    }

    void aLineContinuesOnANewSheetWhenItWouldReachBelowThePrintableArea() {
        // The PDF printer's printable area is letter paper less a quarter inch all round: 10.5
        // inches high. A line of 12-point Courier New reaches a line height below its top.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("bottom.pdf");
        QtPrinterService printers;
        printers.makeCurrent(kPdfPrinterName);
        QtPrinterSurface surface(printers);
        surface.setOutputFile(path.toStdString());
        surface.setFontName("Courier New");
        surface.setFontSize(12);
        const float line = ModelLineHeight("Courier New", 12, false);
        QCOMPARE(surface.lineHeight(), line);
        QCOMPARE(surface.printableHeight(), 15120.0f);
        surface.setCurrentY(15120 - line);
        surface.print("Stays");
        QCOMPARE(surface.page(), 1);
        surface.setCurrentY(15120 - line + 1);
        surface.print("Moves");
        QCOMPARE(surface.page(), 2);
        QCOMPARE(surface.currentY(), 2 * line);
        surface.endDocument();
        QCOMPARE(PdfPageCount(path), 2);
        const QString words = PdfWords(path);
        const QRegularExpression staysBox(R"re(yMax="([\d.]+)">Stays<)re");
        const auto stays = staysBox.match(words);
        QVERIFY2(stays.hasMatch(), qPrintable(words));
        QVERIFY(stays.captured(1).toDouble() <= 792 - 18 + 0.05);
    }

    void aPdfNotWrittenWholeLeavesTheFileAsItWas_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("limitFileSize");
        QTest::newRow("cut short by the file size limit") << "report.pdf" << true;
        QTest::newRow("a folder") << "folder" << false;
        QTest::newRow("a device") << "/dev/full" << false;
    }
    void aPdfNotWrittenWholeLeavesTheFileAsItWas() {
        QFETCH(QString, target);
        QFETCH(bool, limitFileSize);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = QFileInfo(target).isRelative() ? dir.filePath(target) : target;
        const QByteArray earlier = "the report printed before";
        if (target == "folder") {
            QVERIFY(QDir(dir.path()).mkdir(target));
        } else if (path.startsWith(dir.path())) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(earlier);
        }
        QtPrinterService printers;
        printers.makeCurrent(kPdfPrinterName);
        QtPrinterSurface surface(printers);
        surface.setOutputFile(path.toStdString());
        rlimit unlimited{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &unlimited), 0);
        const auto restore = qScopeGuard([&] {
            ::setrlimit(RLIMIT_FSIZE, &unlimited);
            ::signal(SIGXFSZ, SIG_DFL);
        });
        if (limitFileSize) {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit eightKilobytes{8192, unlimited.rlim_max};
            QCOMPARE(::setrlimit(RLIMIT_FSIZE, &eightKilobytes), 0);
        }
        bool failed = false;
        try {
            for (int page = 1; page <= 3; ++page) {
                for (int line = 0; line < 40; ++line) {
                    surface.print("Page " + std::to_string(page) + ", line " +
                                  std::to_string(line) + ": $1,234.56 $7,890.12");
                    surface.endLine();
                }
                surface.newPage();
            }
            surface.endDocument();
        } catch (const ravelle::Failure& failure) {
            failed = true;
            QCOMPARE(KindOf(failure), PrintFailureKind::Other);
        }
        QVERIFY2(failed, "the PDF was taken as written");
        QVERIFY(!surface.inDocument());
        if (target == "folder") {
            QVERIFY(QFileInfo(path).isDir());
        } else if (path.startsWith(dir.path())) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), earlier);
        } else {
            QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile());
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 target == "/dev/full" ? QStringList{} : QStringList{target});
    }

    void pdfPrinterWithoutFileNameRefusesToBegin() {
        QtPrinterService printers;
        printers.makeCurrent(kPdfPrinterName);
        QtPrinterSurface surface(printers);
        try {
            surface.print("text");
            QFAIL("printing began without a file name");
        } catch (const ravelle::Failure& failure) {
            QCOMPARE(KindOf(failure), PrintFailureKind::Other);
        }
        QVERIFY(!surface.inDocument());
    }

    void pdfPrinterHasNoPaperTrays() {
        QtPrinterService printers;
        printers.makeCurrent(kPdfPrinterName);
        QtPrinterSurface surface(printers);
        try {
            surface.setPaperBin(PaperBin::Lower);
            QFAIL("a paper tray was accepted by the PDF printer");
        } catch (const ravelle::Failure& failure) {
            QCOMPARE(failure.number(), 483);
        }
        surface.setCopies(1);
        surface.setScaleTwips();
        surface.setOrientation(Orientation::Portrait);
        surface.setPaperSize(PaperSize::Letter);
    }

    void cancelledSetupDialogIsTheCancelledFailure() {
        QtPrinterService printers;
        printers.makeCurrent(kPdfPrinterName);
        QtPrinterSurface surface(printers);
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                dialog->reject();
            }
        });
        closer.start(20);
        try {
            surface.showSetupDialog();
            QFAIL("the cancelled dialog was taken as OK");
        } catch (const ravelle::Failure& failure) {
            QCOMPARE(failure.number(), 32755);
            QCOMPARE(KindOf(failure), PrintFailureKind::Cancelled);
        }
        QCOMPARE(printers.currentPrinterName(), std::string(kPdfPrinterName));
    }
};

QTEST_MAIN(QtPrinterSurfaceTest)
#include "qt_printer_surface_test.moc"
