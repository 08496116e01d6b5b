// ravelle-cli print end to end: the real binary writes PDFs through the Qt printer surface, and
// pdftotext finds the title, the payment lines and the totals where the reports put them. A
// position of t twips lies at 18 + t / 20 points across (the quarter-inch margin of the PDF
// printer) and t / 20 points down.
#include "pdf_words.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace ravelle::reports::testing;

namespace {

double AcrossPoints(double twips) {
    return 18 + twips / 20;
}

const QStringList kScheduleLoan{"--amount-financed", "10000", "--payments", "36",
                                "--payment",         "332.14"};

} // namespace

class PrintCliTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void scheduleOfThirtySixPaymentsOnTwoPages() {
        const CommandResult result =
            RunCli(QStringList{"print", "schedule"} + kScheduleLoan + QStringList{"--pdf", "s.pdf"},
                   dir_.path());
        QVERIFY2(result.exitCode == 0, qPrintable(result.err));
        QCOMPARE(result.out, QString("Schedule of payments printed to s.pdf\n"));
        const QString pdf = dir_.filePath("s.pdf");
        QCOMPARE(PdfPageCount(pdf), 2);
        const QList<PdfPage> pages = ReadPdfWords(pdf);
        QCOMPARE(pages.size(), 2);

        // The title line at column 5 with the page number at column 69.
        const PdfWord schedule = FindWord(pages[0], "Schedule");
        QVERIFY(qAbs(schedule.xMin - AcrossPoints(576)) < 0.1);
        const PdfPage titleLine = LineAt(pages[0], schedule.yMin);
        QCOMPARE(Texts(titleLine), (QStringList{"Schedule", "of", "Payments", "Page:", "1"}));
        QVERIFY(qAbs(titleLine[3].xMin - AcrossPoints(9792)) < 0.1);

        // Years 1 and 2 on page 1, year 3 on page 2, each payment number ending at 1000 twips.
        QStringList firstPageYears, secondPageYears;
        for (int page = 0; page < 2; ++page) {
            for (const PdfWord& word : pages[page]) {
                if (word.text == "Year") {
                    (page == 0 ? firstPageYears : secondPageYears)
                        .append(LineAt(pages[page], word.yMin).last().text);
                }
            }
        }
        QCOMPARE(firstPageYears, (QStringList{"1", "2"}));
        QCOMPARE(secondPageYears, (QStringList{"3"}));
        for (int page = 0; page < 2; ++page) {
            int expected = page == 0 ? 1 : 25;
            for (const PdfWord& word : pages[page]) {
                if (qAbs(word.xMax - AcrossPoints(1000)) < 0.1) {
                    QCOMPARE(word.text, QString::number(expected));
                    ++expected;
                }
            }
            QCOMPARE(expected, page == 0 ? 25 : 37);
        }

        const PdfPage first = LineAt(pages[0], FindWord(pages[0], "$9,767.85").yMin);
        QCOMPARE(Texts(first),
                 (QStringList{"1", "1", "$332.14", "$99.99", "$232.15", "$9,767.85"}));
        QVERIFY(qAbs(first[5].xMax - AcrossPoints(10900)) < 0.1);

        // The last payment pays the balance off; the loan totals follow year 3's totals.
        const PdfWord zero = FindWord(pages[1], "$.00");
        QVERIFY(qAbs(zero.xMax - AcrossPoints(10900)) < 0.1);
        QCOMPARE(Texts(LineAt(pages[1], zero.yMin)),
                 (QStringList{"36", "12", "$332.13", "$3.29", "$328.84", "$.00"}));
        const PdfWord all = FindWord(pages[1], "all");
        const PdfPage loanTotals = LineAt(pages[1], all.yMin);
        QCOMPARE(Texts(loanTotals),
                 (QStringList{"Totals", "for", "all", "years:", "$1,957.03", "$10,000.00"}));
        QVERIFY(qAbs(loanTotals[4].xMax - AcrossPoints(6400)) < 0.1);
        QVERIFY(qAbs(loanTotals[5].xMax - AcrossPoints(8600)) < 0.1);
        const PdfPage yearTotals = LineAt(pages[1], FindWord(pages[1], "$247.41").yMin);
        QCOMPARE(Texts(yearTotals),
                 (QStringList{"Totals", "for", "year", "3:", "$247.41", "$3,738.26"}));
        QVERIFY(qAbs(all.yMin - yearTotals[0].yMin - 271.875 / 20) < 0.1);
    }

    void tilReportCopiesInOneDocument() {
        const CommandResult result = RunCli({"print",
                                             "til",
                                             "--amount-financed",
                                             "5000",
                                             "--payments",
                                             "24",
                                             "--payment",
                                             "240",
                                             "--first-period-days",
                                             "45",
                                             "--first-payment",
                                             "300",
                                             "--final-payment",
                                             "150",
                                             "--copies",
                                             "3",
                                             "--font",
                                             "times",
                                             "--case-line-1",
                                             "Smith v. Jones, No. 02-1234",
                                             "--pdf",
                                             "til.pdf"},
                                            dir_.path());
        QVERIFY2(result.exitCode == 0, qPrintable(result.err));
        const QList<PdfPage> pages = ReadPdfWords(dir_.filePath("til.pdf"));
        QCOMPARE(pages.size(), 3);
        for (const PdfPage& page : pages) {
            const PdfWord title = FindWord(page, "Annual");
            QVERIFY(qAbs(title.xMin - AcrossPoints(710)) < 0.1);
            QCOMPARE(FindWord(page, "Jones,").text, QString("Jones,"));
            const PdfWord four = FindWord(page, "13.2169%");
            const PdfWord three = FindWord(page, "13.217%");
            const PdfWord two = FindWord(page, "13.22%");
            QVERIFY(qAbs(four.xMax - AcrossPoints(9020)) < 0.1);
            QCOMPARE(three.xMin, four.xMin);
            QCOMPARE(two.xMin, four.xMin);
            const PdfPage financed = LineAt(page, FindWord(page, "$5,000.00").yMin);
            QCOMPARE(Texts(financed), (QStringList{"Amount", "Financed:", "$5,000.00"}));
            QVERIFY(qAbs(financed[1].xMax - AcrossPoints(7380)) < 0.1);
        }
    }

    // The disclosure options of print til: the exact APR below the APR lines, starting where they
    // start, and the check's block with its verdicts, on the PDF as pdftotext reads it.
    void tilReportWithADisclosureCheck() {
        const CommandResult result =
            RunCli({"print", "til", "--amount-financed", "1502.50", "--payments", "129",
                    "--payment", "17.30", "--frequency", "weekly", "--first-period-days", "388",
                    "--disclosed-apr", "17.35", "--disclosed-finance-charge", "729.20",
                    "--secured-by-dwelling", "--pdf", "check.pdf"},
                   dir_.path());
        QVERIFY2(result.exitCode == 0, qPrintable(result.err));
        const QList<PdfPage> pages = ReadPdfWords(dir_.filePath("check.pdf"));
        QCOMPARE(pages.size(), 1);
        const PdfPage& page = pages[0];
        const PdfWord stepped = FindWord(page, "17.3508%");
        const PdfPage exact = LineAt(page, FindWord(page, "17.5999%").yMin);
        QCOMPARE(Texts(exact), (QStringList{"Exact", "APR", "(Appendix", "J):", "17.5999%"}));
        QVERIFY(qAbs(exact[4].xMin - stepped.xMin) < 0.1);
        QVERIFY(exact[4].yMin > stepped.yMin);
        QVERIFY(qAbs(exact[3].xMax - AcrossPoints(7020)) < 0.1);

        const PdfWord heading = FindWord(page, "Disclosure");
        QVERIFY(qAbs(heading.xMin - AcrossPoints(710)) < 0.1);
        QVERIFY(heading.yMin > exact[4].yMin);
        QList<double> disclosedLines;
        for (const PdfWord& word : page) {
            if (word.text == "Disclosed" && word.yMin > heading.yMin) {
                disclosedLines << word.yMin;
            }
        }
        QCOMPARE(disclosedLines.size(), 2);
        QCOMPARE(Texts(LineAt(page, disclosedLines[0])),
                 (QStringList{"Disclosed", "APR:", "17.35%"}));
        const PdfPage charge = LineAt(page, disclosedLines[1]);
        QCOMPARE(Texts(charge), (QStringList{"Disclosed", "Finance", "Charge:", "$729.20"}));
        QVERIFY(qAbs(charge[3].xMax - AcrossPoints(9020)) < 0.1);
        QStringList below;
        for (const PdfWord& word : page) {
            if (word.yMin > heading.yMin + 1) {
                below << word.text;
            }
        }
        QVERIFY2(below.join(' ').endsWith(
                     "Yes The disclosed APR of 17.35% is understated by 0.2499 point; 12 CFR "
                     "1026.22(a)(2) allows 0.125 point: not accurate. The disclosed finance charge "
                     "of $729.20 is exact; 12 CFR 1026.18(d)(1) allows an understatement of up to "
                     "$100.00: accurate."),
                 qPrintable(below.join(' ')));
        for (const PdfWord& word : page) {
            QVERIFY2(word.xMax <= AcrossPoints(9020) + 0.1, qPrintable(word.text));
        }
    }

    void refusalsAndMistakes_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("errorText");
        QTest::newRow("both outputs") << (QStringList{"print", "til"} + kScheduleLoan +
                                          QStringList{"--pdf", "x.pdf", "--printer", "Any"})
                                      << 1 << "give either --pdf FILE or --printer NAME";
        QTest::newRow("no output") << (QStringList{"print", "til"} + kScheduleLoan) << 1
                                   << "give either --pdf FILE or --printer NAME";
        QTest::newRow("unknown printer") << (QStringList{"print", "til"} + kScheduleLoan +
                                             QStringList{"--printer", "No Such Printer 4711"})
                                         << 1 << "is not a printer of this system";
        QTest::newRow("unknown report")
            << (QStringList{"print", "receipt"} + kScheduleLoan) << 1 << "til or schedule";
        QTest::newRow("ten copies") << (QStringList{"print", "til"} + kScheduleLoan +
                                        QStringList{"--copies", "10", "--pdf", "x.pdf"})
                                    << 1 << "--copies";
        QTest::newRow("long case line")
            << (QStringList{"print", "til"} + kScheduleLoan +
                QStringList{"--case-line-1", QString(76, 'x'), "--pdf", "x.pdf"})
            << 1 << "up to 75 characters";
        QTest::newRow("disclosure options on the schedule")
            << (QStringList{"print", "schedule"} + kScheduleLoan +
                QStringList{"--disclosed-apr", "11", "--pdf", "x.pdf"})
            << 1 << "unknown option --disclosed-apr";
        QTest::newRow("a disclosed APR that is not one")
            << (QStringList{"print", "til"} + kScheduleLoan +
                QStringList{"--disclosed-apr", "eleven", "--pdf", "x.pdf"})
            << 1 << "--disclosed-apr \"eleven\"";
        QTest::newRow("payments short of the amount financed")
            << QStringList{"print",      "schedule", "--amount-financed", "10000",
                           "--payments", "12",       "--payment",         "100",
                           "--pdf",      "x.pdf"}
            << 2 << "nothing was printed";
    }
    void refusalsAndMistakes() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, errorText);
        QFile::remove(dir_.filePath("x.pdf"));
        const CommandResult result = RunCli(arguments, dir_.path());
        QCOMPARE(result.exitCode, exitCode);
        QVERIFY2(result.err.contains(errorText), qPrintable(result.err));
        QVERIFY(!QFile::exists(dir_.filePath("x.pdf")));
    }

    void unwritableFileIsAPrintingProblem() {
        const CommandResult result = RunCli(QStringList{"print", "schedule"} + kScheduleLoan +
                                                QStringList{"--pdf", "no/such/folder/s.pdf"},
                                            dir_.path());
        QCOMPARE(result.exitCode, 3);
        QVERIFY2(result.err.contains("Printing problem (notice 40)"), qPrintable(result.err));
    }

private:
    QTemporaryDir dir_;
};

QTEST_GUILESS_MAIN(PrintCliTest)
#include "print_cli_test.moc"
