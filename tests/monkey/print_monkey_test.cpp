// The seeded monkey on the two print dialogs, each shown on its own over the print fixture (fake
// printers, a recording surface, settings on a temporary file). When the monkey closes a dialog
// (Print Now, Cancel, Esc) the next action opens a new one, as the next print run would.
#include "field_checks.h"
#include "monkey.h"
#include "print/form1.h"
#include "print/frm_comment.h"
#include "print_test_support.h"

#include <QtTest>

#include <memory>

using ravelle::testing::Monkey;
using ravelle::testing::MonkeyRunFromEnvironment;
namespace print = ravelle::print;

namespace {

constexpr int kEvents = 2000;

// Keeps one dialog of type Dialog open: a closed one is deleted and a new one shown.
template <typename Dialog> class OpenDialog {
public:
    explicit OpenDialog(std::function<std::unique_ptr<Dialog>()> make) : make_(std::move(make)) {}

    void keepOpen() {
        if (dialog_ && dialog_->isVisible()) {
            return;
        }
        dialog_.reset();
        dialog_ = make_();
        print::testing::ShowActive(*dialog_);
        ++opened_;
    }
    Dialog* dialog() const { return dialog_.get(); }
    int opened() const { return opened_; }

private:
    std::function<std::unique_ptr<Dialog>()> make_;
    std::unique_ptr<Dialog> dialog_;
    int opened_ = 0;
};

} // namespace

class PrintMonkeyTest : public QObject {
    Q_OBJECT

private slots:
    // Windows close and open all the time; the test's event loop must not end with the last one.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void printDocument();
    void caseDescription();
};

void PrintMonkeyTest::printDocument() {
    print::testing::PrintFixture fixture;
    // After the fixture, so that the monkey's answers to message boxes are the ones given.
    Monkey monkey(MonkeyRunFromEnvironment(kEvents));
    OpenDialog<print::Form1> open([&] {
        fixture.state.PrintCancelled = false;
        return std::make_unique<print::Form1>(fixture.services(), "Report.pdf");
    });
    open.keepOpen();
    monkey.play(
        [&](QString& why) {
            return open.dialog() == nullptr || !open.dialog()->isVisible() ||
                   ravelle::testing::PrintDocumentHolds(*open.dialog(), fixture.state, why);
        },
        [&] { open.keepOpen(); });
    monkey.reportFailures();
    QVERIFY2(monkey.failures().isEmpty(), "the monkey found faults (listed above)");
    qInfo("%s", qPrintable(monkey.summary()));
    QVERIFY2(monkey.idle() < monkey.played() / 20, "the monkey found no window to play on");
    QCOMPARE(monkey.played(), MonkeyRunFromEnvironment(kEvents).events);
    qInfo("%d dialogs opened", open.opened());
    // Alive: a new dialog prints two copies on the first printer.
    open.keepOpen();
    print::Form1& dialog = *open.dialog();
    print::testing::ChoosePrinter(dialog, "Office Laser");
    print::testing::Click(dialog, "Command2(1)");
    print::testing::Click(dialog, "Command1(0)");
    QVERIFY(!dialog.isVisible());
    QCOMPARE(int(fixture.state.PrintCopies), 2);
    QVERIFY(!fixture.state.PrintCancelled);
}

void PrintMonkeyTest::caseDescription() {
    print::testing::PrintFixture fixture;
    // After the fixture, so that the monkey's answers to message boxes are the ones given.
    Monkey monkey(MonkeyRunFromEnvironment(kEvents));
    OpenDialog<print::FrmComment> open([&] {
        fixture.state.PrintCancelled = false;
        return std::make_unique<print::FrmComment>(
            print::CaseDescriptionContext{fixture.state, fixture.mainMenu.get()});
    });
    open.keepOpen();
    monkey.play(
        [&](QString& why) {
            return open.dialog() == nullptr || !open.dialog()->isVisible() ||
                   ravelle::testing::CaseDescriptionHolds(*open.dialog(), fixture.state, why);
        },
        [&] { open.keepOpen(); });
    monkey.reportFailures();
    QVERIFY2(monkey.failures().isEmpty(), "the monkey found faults (listed above)");
    qInfo("%s", qPrintable(monkey.summary()));
    QVERIFY2(monkey.idle() < monkey.played() / 20, "the monkey found no window to play on");
    QCOMPARE(monkey.played(), MonkeyRunFromEnvironment(kEvents).events);
    qInfo("%d dialogs opened", open.opened());
    // Alive: a new dialog takes a typed line and keeps it on OK.
    open.keepOpen();
    print::FrmComment& dialog = *open.dialog();
    print::testing::TypeInto(dialog, "RefLine1", "Smith v. Jones");
    print::testing::Click(dialog, "CommentsOK(0)");
    QVERIFY(!dialog.isVisible());
    QCOMPARE(QString::fromStdString(fixture.state.CaseLine1), QString("Smith v. Jones"));
    QVERIFY(!fixture.state.PrintCancelled);
}

QTEST_MAIN(PrintMonkeyTest)
#include "print_monkey_test.moc"
