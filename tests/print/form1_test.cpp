// The Print Document dialog Form1 as a user meets it: the tray of settings line 21 and a printer
// without that tray, Check1 storing the default tray, the printer list, the copies box and its
// quick buttons, Print Now and Cancel (also Escape), the printer set-up question, the PDF file,
// and the window's place and controls.
#include "print/form1.h"
#include "print/print_dialog_layout.h"
#include "print_test_support.h"
#include "shell/widget_properties.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using ravelle::print::Form1;
using ravelle::print::testing::PrintFixture;
using ravelle::print::testing::Pump;
using ravelle::print::testing::ShowActive;
namespace print = ravelle::print;
namespace reports = ravelle::reports;
namespace shell = ravelle::shell;

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

QStringList listTexts(const QListWidget* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row) {
        texts << list->item(row)->text();
    }
    return texts;
}

} // namespace

class Form1Test : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<PrintFixture> fixture;
    std::unique_ptr<Form1> dialog;

    // Loads the dialog (its load runs here) and shows it, active.
    Form1& open(const std::string& pdfFileName = "Schedule of Payments.pdf") {
        dialog = std::make_unique<Form1>(fixture->services(), pdfFileName);
        ShowActive(*dialog);
        return *dialog;
    }
    const print::PrintDocumentControls& c() const { return dialog->controls(); }

    void click(QWidget* widget) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, widget->height() / 2));
        Pump();
    }

private slots:
    void init() { fixture = std::make_unique<PrintFixture>(); }
    void cleanup() {
        dialog.reset();
        fixture.reset();
    }

    void trayFromLine21_data() {
        QTest::addColumn<QString>("line21");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("trayLabel");
        QTest::addColumn<QString>("binsSet");
        QTest::newRow("0 default") << "0" << 0 << "Default paper tray"
                                   << "";
        QTest::newRow("1 tray #1") << "1" << 1 << "Paper tray #1"
                                   << "paper bin 1";
        QTest::newRow("2 tray #2") << "2" << 2 << "Paper tray #2"
                                   << "paper bin 2";
        QTest::newRow("3 tray #3") << "3" << 3 << "Paper tray #3"
                                   << "paper bin 3";
        QTest::newRow("4 manual feed") << "4" << 4 << "Manual feed"
                                       << "paper bin 4";
        QTest::newRow("5 none") << "5" << -1 << "Tray"
                                << "";
        QTest::newRow("-1 none") << "-1" << -1 << "Tray"
                                 << "";
        QTest::newRow("2.5 none") << "2.5" << -1 << "Tray"
                                  << "";
        QTest::newRow("empty reads 0") << "" << 0 << "Default paper tray"
                                       << "";
        QTest::newRow("letters read 0") << "abc" << 0 << "Default paper tray"
                                        << "";
    }
    void trayFromLine21() {
        QFETCH(QString, line21);
        QFETCH(int, selected);
        QFETCH(QString, trayLabel);
        QFETCH(QString, binsSet);
        fixture->settings.setValue(21, line21.toStdString());
        open();
        QCOMPARE(dialog->selectedTray(), selected);
        QCOMPARE(c().Label2[1]->text(), trayLabel);
        QStringList bins;
        for (const std::string& setting : fixture->surface.settings()) {
            bins << qs(setting);
        }
        QCOMPARE(bins.join(QLatin1Char(',')), binsSet);
        QCOMPARE(fixture->boxes.shown().size(), 0u);
        // Opening the dialog stores nothing.
        QCOMPARE(qs(fixture->writtenSetting(21)), QString());
        QVERIFY(!c().Check1->isChecked());
    }

    // Line 21 holding "3" on a printer without a third tray.
    void trayThePrinterLacks() {
        fixture->settings.setValue(21, "3");
        fixture->surface.failOn(reports::SurfaceOperation::PaperBin,
                                ravelle::failure::notSupportedByPrinter());
        open();
        QCOMPARE(fixture->boxes.shown().size(), 1u);
        const shell::MessageBoxRequest& box = fixture->boxes.shown()[0];
        QCOMPARE(qs(box.text), QStringLiteral("Windows reports that Paper tray #3 as a paper "
                                              "source is not available for your printer."));
        QCOMPARE(box.style, 0);
        QCOMPARE(qs(box.title), QString());
        QCOMPARE(dialog->selectedTray(), 0);
        QVERIFY(c().Option1[0]->isChecked());
        QCOMPARE(c().Label2[1]->text(), QStringLiteral("Default paper tray"));
        QCOMPARE(qs(fixture->settings.value(21)), QStringLiteral("0"));
        QCOMPARE(qs(fixture->writtenSetting(21)), QStringLiteral("0"));
        // The other lines are carried through the write unchanged.
        QCOMPARE(qs(fixture->writtenSetting(20)), QStringLiteral("v20"));
    }

    // A tray picked by the user that the printer lacks, with Check1 clear: still stored as "0".
    void pickingATrayThePrinterLacks() {
        fixture->settings.setValue(21, "1");
        open();
        fixture->surface.failOn(reports::SurfaceOperation::PaperBin,
                                ravelle::failure::printerError());
        click(c().Option1[4]);
        QCOMPARE(fixture->boxes.shown().size(), 1u);
        QCOMPARE(qs(fixture->boxes.shown()[0].text),
                 QStringLiteral("Windows reports that Manual feed as a paper source is not "
                                "available for your printer."));
        QVERIFY(c().Option1[0]->isChecked());
        QCOMPARE(c().Label2[1]->text(), QStringLiteral("Default paper tray"));
        QCOMPARE(qs(fixture->writtenSetting(21)), QStringLiteral("0"));
    }

    void check1StoresTheTray() {
        open();
        click(c().Option1[2]);
        QCOMPARE(c().Label2[1]->text(), QStringLiteral("Paper tray #2"));
        QCOMPARE(qs(fixture->writtenSetting(21)), QString()); // Check1 clear: nothing stored
        click(c().Check1);
        QVERIFY(c().Check1->isChecked());
        QCOMPARE(qs(fixture->writtenSetting(21)), QStringLiteral("2"));
        click(c().Check1);
        QVERIFY(!c().Check1->isChecked());
        QCOMPARE(qs(fixture->writtenSetting(21)), QStringLiteral("2"));
        click(c().Check1);
        click(c().Option1[4]);
        QCOMPARE(qs(fixture->writtenSetting(21)), QStringLiteral("4"));
        QCOMPARE(qs(fixture->surface.settings().back()), QStringLiteral("paper bin 4"));
        click(c().Option1[0]);
        QCOMPARE(qs(fixture->writtenSetting(21)), QStringLiteral("0"));
        QCOMPARE(c().Label2[1]->text(), QStringLiteral("Default paper tray"));
    }

    void check1WithoutATrayStoresNothing() {
        fixture->settings.setValue(21, "9");
        open();
        click(c().Check1);
        QVERIFY(c().Check1->isChecked());
        QCOMPARE(qs(fixture->writtenSetting(21)), QString());
        QCOMPARE(qs(fixture->settings.value(21)), QStringLiteral("9"));
    }

    void currentPrinterFirstAndOnce_data() {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("first of the system's")
            << "Office Laser" << QStringList{"Office Laser", "Back Room", reports::kPdfPrinterName};
        QTest::newRow("second") << "Back Room"
                                << QStringList{"Back Room", "Office Laser",
                                               reports::kPdfPrinterName};
        QTest::newRow("PDF printer")
            << reports::kPdfPrinterName
            << QStringList{reports::kPdfPrinterName, "Office Laser", "Back Room"};
    }
    void currentPrinterFirstAndOnce() {
        QFETCH(QString, current);
        QFETCH(QStringList, listed);
        fixture->printers.makeCurrent(current.toStdString());
        open();
        QCOMPARE(listTexts(c().Combo1->list()), listed);
        QCOMPARE(c().Combo1->list()->currentRow(), 0);
        QCOMPARE(c().Combo1->edit()->text(), current);
        QCOMPARE(c().Label2[0]->text(), current);
        QCOMPARE(qs(fixture->printers.currentPrinterName()), current);
    }

    void choosingAPrinterMakesItCurrent() {
        open();
        print::testing::ChoosePrinter(*dialog, QStringLiteral("Back Room"));
        QCOMPARE(qs(fixture->printers.currentPrinterName()), QStringLiteral("Back Room"));
        QCOMPARE(c().Label2[0]->text(), QStringLiteral("Back Room"));
        QCOMPARE(c().Combo1->edit()->text(), QStringLiteral("Back Room"));
        // Typing into the edit line chooses nothing.
        c().Combo1->edit()->setFocus(Qt::TabFocusReason);
        c().Combo1->edit()->selectAll();
        QTest::keyClicks(c().Combo1->edit(), QStringLiteral("Office Laser"));
        Pump();
        QCOMPARE(qs(fixture->printers.currentPrinterName()), QStringLiteral("Back Room"));
    }

    void aPrinterListThatFailsStillOpens() {
        fixture->printers.failCurrentName(ravelle::failure::printerError());
        open();
        QVERIFY(dialog->isVisible());
        QCOMPARE(c().Text1->text(), QStringLiteral("1"));
        QCOMPARE(c().Label2[0]->text(), QString());
    }

    void copiesTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("afterLeaving");
        QTest::addColumn<int>("copies");
        QTest::newRow("7") << "7"
                           << "7" << 7;
        QTest::newRow("9") << "9"
                           << "9" << 9;
        QTest::newRow("0 puts 1 back") << "0"
                                       << "1" << 1;
        QTest::newRow("letter puts 1 back") << "x"
                                            << "1" << 1;
        QTest::newRow("minus puts 1 back") << "-"
                                           << "1" << 1;
        QTest::newRow("only one character") << "23"
                                            << "2" << 2;
    }
    void copiesTyped() {
        QFETCH(QString, typed);
        QFETCH(QString, afterLeaving);
        QFETCH(int, copies);
        fixture->state.PrintCopies = 5; // from an earlier run: every opening starts at 1
        open();
        QCOMPARE(int(fixture->state.PrintCopies), 1);
        QCOMPARE(c().Text1->text(), QStringLiteral("1"));
        print::testing::TypeInto(*dialog, "Text1", typed);
        QTest::keyClick(c().Text1, Qt::Key_Tab);
        Pump();
        QVERIFY(!c().Text1->hasFocus());
        QCOMPARE(c().Text1->text(), afterLeaving);
        QCOMPARE(int(fixture->state.PrintCopies), copies);
    }

    // Alt with a digit is no copy count: the box keeps its text.
    void altWithADigitTypesNothing() {
        open();
        c().Text1->setFocus(Qt::TabFocusReason);
        Pump();
        c().Text1->selectAll();
        QTest::keyClick(dialog->windowHandle(), Qt::Key_7, Qt::AltModifier);
        Pump();
        QCOMPARE(c().Text1->text(), QStringLiteral("1"));
        QCOMPARE(int(fixture->state.PrintCopies), 1);
    }

    void copiesButtons_data() {
        QTest::addColumn<int>("index");
        QTest::newRow("1") << 0;
        QTest::newRow("2") << 1;
        QTest::newRow("3") << 2;
        QTest::newRow("4") << 3;
    }
    void copiesButtons() {
        QFETCH(int, index);
        open();
        click(c().Command2[static_cast<std::size_t>(index)]);
        QCOMPARE(c().Text1->text(), QString::number(index + 1));
        QCOMPARE(int(fixture->state.PrintCopies), index + 1);
    }

    // "0" typed and Print Now pressed with the mouse: the box loses the focus first.
    void printNowAfterZeroCopies() {
        open();
        print::testing::TypeInto(*dialog, "Text1", QStringLiteral("0"));
        QCOMPARE(int(fixture->state.PrintCopies), 0);
        click(c().Command1[0]);
        QCOMPARE(int(fixture->state.PrintCopies), 1);
        QVERIFY(!dialog->isVisible());
        QVERIFY(!fixture->state.PrintCancelled);
    }

    void closing_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("Print Now") << "Command1(0)" << false;
        QTest::newRow("Cancel") << "Command1(1)" << true;
        QTest::newRow("Escape") << "Escape" << true;
        QTest::newRow("Enter on Print Now") << "Enter" << false;
    }
    void closing() {
        QFETCH(QString, how);
        QFETCH(bool, cancelled);
        open();
        print::testing::ChoosePrinter(*dialog, QStringLiteral("Back Room"));
        if (how == QLatin1String("Escape")) {
            print::testing::PressKey(*dialog, Qt::Key_Escape);
        } else if (how == QLatin1String("Enter")) {
            c().Command1[0]->setFocus(Qt::TabFocusReason);
            print::testing::PressKey(*dialog, Qt::Key_Return);
        } else {
            print::testing::Click(*dialog, how.toLatin1().constData());
        }
        QVERIFY(!dialog->isVisible());
        QCOMPARE(fixture->state.PrintCancelled, cancelled);
        // The printer chosen stays current after the dialog; the print run returns from it.
        QCOMPARE(qs(fixture->printers.currentPrinterName()), QStringLiteral("Back Room"));
    }

    // Enter in the copies box presses nothing; the title bar offers no way out.
    void enterInTheCopiesBoxAndCloseRequests() {
        open();
        c().Text1->setFocus(Qt::TabFocusReason);
        print::testing::PressKey(*dialog, Qt::Key_Return);
        QVERIFY(dialog->isVisible());
        dialog->close();
        Pump();
        QVERIFY(dialog->isVisible());
        QVERIFY(!(dialog->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(dialog->windowFlags() & Qt::WindowMinMaxButtonsHint));
        QVERIFY(!fixture->state.PrintCancelled);
    }

    void printerSetup_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("setupShown");
        QTest::newRow("OK") << shell::result::kOk << true;
        QTest::newRow("Cancel") << shell::result::kCancel << false;
    }
    void printerSetup() {
        QFETCH(int, answer);
        QFETCH(bool, setupShown);
        open();
        fixture->boxes.answerNext(answer);
        click(c().Command3);
        QCOMPARE(fixture->boxes.shown().size(), 1u);
        const shell::MessageBoxRequest& box = fixture->boxes.shown()[0];
        QCOMPARE(qs(box.text),
                 QStringLiteral("This displays the Windows Printer Setup Dialog Box.  It is "
                                "provided for the curious.  You should not need to use the "
                                "Windows Printer Setup Dialog because the program is generally "
                                "in control of all printing issues except those shown on this "
                                "screen.\r\n\r\nClick OK to display Printer Setup."));
        QCOMPARE(box.style, 257);
        const auto& settings = fixture->surface.settings();
        const bool shown =
            std::find(settings.begin(), settings.end(), "setup dialog") != settings.end();
        QCOMPARE(shown, setupShown);
        QVERIFY(dialog->isVisible());
    }

    void printerSetupCancelledSaysNothing() {
        open();
        fixture->boxes.answerNext(shell::result::kOk);
        fixture->surface.failOn(reports::SurfaceOperation::SetupDialog,
                                ravelle::failure::cancelled());
        click(c().Command3);
        QCOMPARE(fixture->boxes.shown().size(), 1u);
        QVERIFY(dialog->isVisible());
    }

    void pdfFileAskedAfterPrintNow_data() {
        QTest::addColumn<bool>("answered");
        QTest::newRow("file chosen") << true;
        QTest::newRow("save dialog cancelled") << false;
    }
    void pdfFileAskedAfterPrintNow() {
        QFETCH(bool, answered);
        fixture->surface.setPrintsToFile(true);
        const std::string path = fixture->directory.filePath("case.pdf").toStdString();
        if (answered) {
            fixture->pdfFiles.answerNext(path);
        } else {
            fixture->pdfFiles.answerNext(std::nullopt);
        }
        open("TIL Calculations.pdf");
        QCOMPARE(fixture->pdfFiles.suggested().size(), 0u);
        click(c().Command1[0]);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(fixture->pdfFiles.suggested().size(), 1u);
        QCOMPARE(qs(fixture->pdfFiles.suggested()[0]), QStringLiteral("TIL Calculations.pdf"));
        QCOMPARE(fixture->state.PrintCancelled, !answered);
        if (answered) {
            // The next document goes to the file chosen.
            fixture->surface.print("x");
            fixture->surface.endDocument();
            QCOMPARE(qs(fixture->surface.documents().at(0).outputFile), qs(path));
        }
    }

    void notAskedOnAPrinter() {
        open();
        click(c().Command1[0]);
        QCOMPARE(fixture->pdfFiles.suggested().size(), 0u);
        QVERIFY(!fixture->state.PrintCancelled);
    }

    void windowAndControls() {
        open();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Print Document"));
        QCOMPARE(dialog->objectName(), QStringLiteral("Form1"));
        QCOMPARE(shell::LeftTwips(dialog.get()), shell::LeftTwips(fixture->mainMenu.get()) + 390);
        QCOMPARE(shell::TopTwips(dialog.get()), shell::TopTwips(fixture->mainMenu.get()) + 540);
        QCOMPARE(shell::WidthTwips(dialog.get()), 7230);
        QCOMPARE(shell::HeightTwips(dialog.get()), 5400);
        // Every control of the table stands where the table puts it, in its frame.
        for (const print::DialogControl& row : print::PrintDocumentLayout().controls) {
            const QString name = qs(std::string(row.name));
            auto* widget = dialog->findChild<QWidget*>(
                row.kind == shell::ControlKind::CheckBox ? name + "Frame" : name);
            QVERIFY2(widget != nullptr, qPrintable(name));
            const QString parent =
                row.parent.empty() ? QStringLiteral("Form1") : qs(std::string(row.parent));
            QCOMPARE(widget->parentWidget()->objectName(), parent);
            QCOMPARE(shell::LeftTwips(widget), row.left);
            QCOMPARE(shell::TopTwips(widget), row.top);
            QCOMPARE(shell::WidthTwips(widget), row.width);
            QCOMPARE(shell::HeightTwips(widget), row.height);
        }
        QCOMPARE(c().Command1[0]->text(), QStringLiteral("Print Now"));
        QCOMPARE(shell::BackColor(c().Command1[0]), 0x0000FF00);
        QCOMPARE(c().Command1[0]->font().pointSizeF(), 12.0);
        QCOMPARE(c().Command1[0]->toolTip(), QStringLiteral("Click here to begin printing"));
        QCOMPARE(c().Command1[1]->toolTip(),
                 QStringLiteral("Do not print / Return to prior screen"));
        QCOMPARE(shell::ForeColor(c().Label2[0]), 0x000000FF);
        QCOMPARE(shell::ForeColor(dialog->findChild<QLabel*>("Label1(0)")), 0x00800000);
        QCOMPARE(c().Option1[0]->toolTip(),
                 QStringLiteral(" The tray used if no other tray is specified.  Usually best. "));
        QCOMPARE(c().Text1->maxLength(), 1);
        QCOMPARE(c().Text1->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    }
};

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
