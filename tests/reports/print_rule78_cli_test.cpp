// ravelle-cli print rule78 end to end: the real binary writes the Rule of 78s report to a PDF
// through the Qt printer surface, and pdftotext finds its lines with their right edges where the
// report puts them. A position of t twips lies at 18 + t / 20 points across (the quarter-inch
// margin of the PDF printer).
#include "pdf_words.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace ravelle::reports::testing;

namespace {

double AcrossPoints(double twips) {
    return 18 + twips / 20;
}

const QStringList kWorkedExample{"--finance-charge", "1500",  "--begin",   "1 15 99", "--refund",
                                 "7 20 2000",        "--end", "1 15 2002", "--today", "03-10-2002"};

} // namespace

class PrintRule78CliTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void workedExampleToAPdfFile() {
        const CommandResult result =
            RunCli(QStringList{"print", "rule78"} + kWorkedExample +
                       QStringList{"--other-charge-2", "250", "--case-line-1", "Doe v. Roe",
                                   "--pdf", "r78.pdf"},
                   dir_.path());
        QVERIFY2(result.exitCode == 0, qPrintable(result.err));
        QCOMPARE(result.out, QString("Rule of 78s report printed to r78.pdf\n"));
        const QList<PdfPage> pages = ReadPdfWords(dir_.filePath("r78.pdf"));
        QCOMPARE(pages.size(), 1);
        const PdfPage& page = pages[0];

        const PdfWord title = FindWord(page, "Rule");
        QVERIFY(qAbs(title.xMin - AcrossPoints(710)) < 0.1);
        QCOMPARE(Texts(LineAt(page, title.yMin)),
                 (QStringList{"Rule", "of", "78s", "-", "Refund", "Calculation"}));
        QCOMPARE(FindWord(page, "Roe").text, QString("Roe"));
        QCOMPARE(Texts(LineAt(page, FindWord(page, "March").yMin)),
                 (QStringList{"March", "10,", "2002"}));

        // Each line: its words, and the right edges of its label and its last word.
        struct Expected {
            QString anchor; // a word found on that line only
            QStringList words;
            double labelRight;
            double lastRight;
        };
        const Expected lines[] = {
            {"Jan-15-1999",
             {"Date", "on", "which", "charges", "started", "to", "accrue:", "Jan-15-1999"},
             8440,
             10220},
            {"1096",
             {"Length", "of", "entire", "loan", "period", "=", "1096", "days", "=", "36", "months"},
             7120 - 144, // the label ends in a blank: one 144-twip Courier New character
             10460},
            {"171",
             {"Numerator", "=", "Sum", "of", "the", "digits", "in", "loan", "refund", "period", "=",
              "171"},
             2520,
             10080},
            {".2568",
             {"Result", "=", "Fraction", "of", "finance", "charge", "to", "be", "refunded", "=",
              ".2568"},
             2520,
             10080},
            {"$1,114.86",
             {"Finance", "Charge", "earned", "(18", "months)", "=", "$1,114.86"},
             8640,
             10440},
            {"$64.19", {"Refund", "due", "(18", "months)", "=", "$64.19"}, 8640, 10440},
        };
        for (const Expected& expected : lines) {
            const PdfPage line = LineAt(page, FindWord(page, expected.anchor).yMin);
            QCOMPARE(Texts(line), expected.words);
            // The label ends with its "=" or ":" word; the "=" of a period or sums line is the
            // label's own last word.
            const int labelEnd =
                static_cast<int>(expected.words.indexOf(QRegularExpression("^(=|.*:)$")));
            QVERIFY2(qAbs(line[labelEnd].xMax - AcrossPoints(expected.labelRight)) < 0.1,
                     qPrintable(expected.anchor));
            QVERIFY2(qAbs(line.last().xMax - AcrossPoints(expected.lastRight)) < 0.1,
                     qPrintable(expected.anchor));
        }
        // Other charge #1 is 0 and takes no room; #2 stands three steps below the refund line.
        QCOMPARE(FindWord(page, "$.00").text, QString());
        const double refundY = FindWord(page, "$385.14").yMin;
        const double otherY = FindWord(page, "$250.00").yMin;
        QVERIFY(qAbs(otherY - refundY - 3 * 270 / 20.0) < 0.2);
    }

    void timesNewRomanInTwoCopies() {
        const CommandResult result =
            RunCli(QStringList{"print", "rule78"} + kWorkedExample +
                       QStringList{"--font", "times", "--copies", "2", "--pdf", "times.pdf"},
                   dir_.path());
        QVERIFY2(result.exitCode == 0, qPrintable(result.err));
        const QString pdf = dir_.filePath("times.pdf");
        QCOMPARE(PdfPageCount(pdf), 2);
        for (const PdfPage& page : ReadPdfWords(pdf)) {
            const PdfPage numerator = LineAt(page, FindWord(page, "Numerator").yMin);
            QCOMPARE(numerator.first().text, QString("Numerator"));
            QVERIFY(qAbs(numerator[1].xMax - AcrossPoints(2520 + 1800)) < 0.1);
            const PdfPage refund = LineAt(page, FindWord(page, "$385.14").yMin);
            QVERIFY(qAbs(refund[4].xMax - AcrossPoints(8640 + 360)) < 0.1);
            QVERIFY(qAbs(refund.last().xMax - AcrossPoints(10440)) < 0.1);
        }
    }

    void refusalsPrintNothing_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("errorText");
        QTest::newRow("refund on the begin date")
            << QStringList{"--finance-charge", "1500",    "--begin", "1 15 99",
                           "--refund",         "1 15 99", "--end",   "1 15 2002"}
            << 2 << "Refund Date can't be earlier than Begin Date";
        QTest::newRow("a date missing")
            << QStringList{"--finance-charge", "1500", "--begin", "1 15 99", "--end", "1 15 2002"}
            << 2 << "There seems to be a missing date here somewhere.";
        QTest::newRow("not a dollar amount")
            << QStringList{"--finance-charge", "1.2.3",     "--begin", "1 15 99",
                           "--refund",         "7 20 2000", "--end",   "1 15 2002"}
            << 2 << "does not seem to be a valid dollar amount";
        QTest::newRow("no output")
            << kWorkedExample.mid(0, 8) << 1 << "give either --pdf FILE or --printer NAME";
    }
    void refusalsPrintNothing() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, errorText);
        QFile::remove(dir_.filePath("x.pdf"));
        if (exitCode == 2) {
            arguments << "--pdf"
                      << "x.pdf";
        }
        const CommandResult result =
            RunCli(QStringList{"print", "rule78"} + arguments, dir_.path());
        QCOMPARE(result.exitCode, exitCode);
        QVERIFY2(result.err.contains(errorText), qPrintable(result.err));
        QVERIFY(!QFile::exists(dir_.filePath("x.pdf")));
    }

private:
    QTemporaryDir dir_;
};

QTEST_GUILESS_MAIN(PrintRule78CliTest)
#include "print_rule78_cli_test.moc"
