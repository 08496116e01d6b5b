// The main menu's menus: screen colours with the colour dialog, the print font and its
// explanation, the About box and the messages they show.
#include "modal_helper.h"
#include "shell/about_box.h"
#include "shell/message_window.h"
#include "shell/widget_properties.h"
#include "startup_rig.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace ravelle::shell;
using ravelle::shell::testing::StartupRig;

Q_DECLARE_METATYPE(std::string)

namespace {

QAction* Item(FrmWelcome& menu, const char* name) {
    return menu.findChild<QAction*>(name);
}

// Counts the writes of the settings file.
void CountWrites(Settings& settings, int& writes) {
    settings.file().setBeforeReplace([&writes] { ++writes; });
}

const std::string kSelectFontText =
    "Use this menu to set the font to be used when printing.\r\n\r\nIf your printing doesn't look "
    "right with the font you have selected, try the other.\r\n\r\nRegardless of your selection, "
    "the Payment Schedule using the TIL/APR feature will print using a Courier (which is a fixed "
    "as opposed to proportionally spaced) font.";

} // namespace

class WelcomeMenusTest : public QObject {
    Q_OBJECT

private slots:
    void colourItemsStoreTheirValues_data();
    void colourItemsStoreTheirValues();
    void personalColourCancelledChangesNothing();
    void aFailedColourWriteKeepsTheColourAndTheOldFile();
    void fontItems();
    void whatsThisChangesNothing();
    void messagesFromTheMenus_data();
    void messagesFromTheMenus();
    void aboutBoxOpensAndIsUnloadedWhenTheMenuIsActivated();
};

void WelcomeMenusTest::colourItemsStoreTheirValues_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<std::string>("line3");
    QTest::addColumn<std::string>("line4");
    QTest::addColumn<int>("backColour");

    QTest::newRow("1 Light Blue") << 1 << std::string("16777088") << std::string("0") << 16777088;
    QTest::newRow("2 Light Yellow") << 2 << std::string("12648447") << std::string("0") << 12648447;
    QTest::newRow("3 Light Green") << 3 << std::string("15269590") << std::string("0") << 15269590;
    QTest::newRow("4 Black/White/Gray")
        << 4 << std::string("16777215") << std::string("0") << 16777215;
    QTest::newRow("5 Windows Default")
        << 5 << std::string("-2147483643") << std::string("-2147483640") << -2147483643;
    QTest::newRow("7 Personal, chosen")
        << 7 << std::string("1193046") << std::string("255") << 0x00123456;
}

void WelcomeMenusTest::colourItemsStoreTheirValues() {
    QFETCH(int, item);
    QFETCH(std::string, line3);
    QFETCH(std::string, line4);
    QFETCH(int, backColour);

    StartupRig rig;
    rig.setSettingsLine(4, "255"); // a label colour that item 7 leaves alone
    rig.setSettingsLine(30, "carried");
    FrmWelcome& menu = rig.menu();
    QVERIFY(menu.Form_Load());
    const SettingsValues before = rig.settingsLines();
    rig.colours.chooseNext(0x00123456);

    Item(menu, qPrintable(QString("Menu7(%1)").arg(item)))->trigger();

    SettingsValues expected = before;
    expected[2] = line3;
    expected[3] = line4;
    QCOMPARE(rig.settingsLines(), expected);
    QCOMPARE(rig.settings.value(3), line3);
    QCOMPARE(rig.settings.value(4), line4);
    QCOMPARE(menu.backColor(), backColour);
    QCOMPARE(menu.centralWidget()->palette().color(QPalette::Window), ColorFromVb(backColour));
    QCOMPARE(ForeColor(menu.findChild<QLabel*>("Label2(0)")), 0x00800000);
    QVERIFY(rig.boxes.shown().empty());
    if (item == 7) {
        // The dialog opened on the menu's colour of the moment.
        QCOMPARE(rig.colours.presets(), std::vector<std::int32_t>{12648447});
    } else {
        QVERIFY(rig.colours.presets().empty());
    }
}

void WelcomeMenusTest::personalColourCancelledChangesNothing() {
    StartupRig rig;
    FrmWelcome& menu = rig.menu();
    QVERIFY(menu.Form_Load());
    const std::string before = rig.settingsBytes();
    int writes = 0;
    CountWrites(rig.settings, writes);
    rig.colours.chooseNext(std::nullopt);
    Item(menu, "Menu7(7)")->trigger();
    QCOMPARE(writes, 0);
    QCOMPARE(rig.settingsBytes(), before);
    QCOMPARE(menu.backColor(), 12648447);
    QCOMPARE(rig.colours.presets().size(), std::size_t(1));
}

void WelcomeMenusTest::aFailedColourWriteKeepsTheColourAndTheOldFile() {
    StartupRig rig;
    FrmWelcome& menu = rig.menu();
    QVERIFY(menu.Form_Load());
    const std::string before = rig.settingsBytes();
    rig.settings.file().setBeforeReplace([] { throw ravelle::failure::diskFull(); });
    Item(menu, "Menu7(3)")->trigger();
    QCOMPARE(rig.settingsBytes(), before);
    QCOMPARE(rig.settings.value(3), std::string("15269590"));
    QCOMPARE(menu.backColor(), 15269590);
    QCOMPARE(rig.boxes.shown().size(), std::size_t(1));
    QCOMPARE(rig.boxes.shown()[0].title, std::string("Sorry, but ..."));
    const std::string& text = rig.boxes.shown()[0].text;
    QVERIFY(text.size() > 16 && text.substr(text.size() - 16) == "\r\nDisk full  #61");
    QVERIFY(!rig.end.ended());
}

void WelcomeMenusTest::fontItems() {
    StartupRig rig;
    FrmWelcome& menu = rig.menu();
    QVERIFY(menu.Form_Load());
    QAction* courier = Item(menu, "MenuFont(0)");
    QAction* times = Item(menu, "MenuFont(1)");
    QCOMPARE(courier->text(), QString("Courier"));
    QCOMPARE(times->text(), QString("Times New Roman"));
    int writes = 0;
    CountWrites(rig.settings, writes);

    times->trigger();
    QVERIFY(!courier->isChecked());
    QVERIFY(times->isChecked());
    QCOMPARE(rig.settingsLines()[11], std::string("1"));
    QCOMPARE(writes, 1);

    // The font that already carries the mark: the file is written again with the same value.
    times->trigger();
    QVERIFY(times->isChecked());
    QCOMPARE(rig.settingsLines()[11], std::string("1"));
    QCOMPARE(writes, 2);

    courier->trigger();
    QVERIFY(courier->isChecked());
    QVERIFY(!times->isChecked());
    QCOMPARE(rig.settingsLines()[11], std::string("0"));
    QCOMPARE(writes, 3);
    QVERIFY(rig.boxes.shown().empty());
}

void WelcomeMenusTest::whatsThisChangesNothing() {
    StartupRig rig;
    rig.setSettingsLine(12, "1");
    FrmWelcome& menu = rig.menu();
    QVERIFY(menu.Form_Load());
    QVERIFY(Item(menu, "MenuFont(1)")->isChecked());
    const std::string before = rig.settingsBytes();
    int writes = 0;
    CountWrites(rig.settings, writes);

    Item(menu, "MenuFont(2)")->trigger();

    QCOMPARE(rig.boxes.shown().size(), std::size_t(1));
    QCOMPARE(rig.boxes.shown()[0].title, std::string("Select Font"));
    QCOMPARE(rig.boxes.shown()[0].style, 0);
    QCOMPARE(rig.boxes.shown()[0].text, kSelectFontText);
    QVERIFY(!Item(menu, "MenuFont(0)")->isChecked());
    QVERIFY(Item(menu, "MenuFont(1)")->isChecked());
    QVERIFY(!Item(menu, "MenuFont(2)")->isChecked());
    QCOMPARE(writes, 0);
    QCOMPARE(rig.settingsBytes(), before);
}

void WelcomeMenusTest::messagesFromTheMenus_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("caption");
    QTest::newRow("dates") << "MenuDates" << 103 << "Dates";
    QTest::newRow("related program") << "MenuRelatedProgram" << 121 << "Ravelle Multi-Payment APR";
    QTest::newRow("irregular payments button")
        << "btnStartorQuit(3)" << 104 << "Multiple Irregular Payments";
}

void WelcomeMenusTest::messagesFromTheMenus() {
    QFETCH(QString, item);
    QFETCH(int, number);
    QFETCH(QString, caption);
    StartupRig rig;
    FrmWelcome& menu = rig.menu();
    QVERIFY(menu.Form_Load());

    int shownNumber = -1;
    QString shownCaption;
    bool modal = false;
    ravelle::shell::testing::WhenShown([] { return LoadedMessages(); },
                                       [&](QWidget* window) {
                                           shownNumber = MessageNumber;
                                           shownCaption = window->windowTitle();
                                           modal = QApplication::activeModalWidget() == window;
                                           QTest::keyClick(window, Qt::Key_Return);
                                       });
    if (item.startsWith("btn")) {
        menu.findChild<QPushButton*>(item)->click();
    } else {
        Item(menu, qPrintable(item))->trigger();
    }
    // The show was modal: it returned only after the window closed.
    QCOMPARE(shownNumber, number);
    QCOMPARE(shownCaption, caption);
    QVERIFY(modal);
    QCOMPARE(int(MessageNumber), 0);
    QVERIFY(LoadedMessages() == nullptr);
}

void WelcomeMenusTest::aboutBoxOpensAndIsUnloadedWhenTheMenuIsActivated() {
    StartupRig rig;
    FrmWelcome& menu = rig.menu();
    QVERIFY(menu.Form_Load());
    Item(menu, "MenuCopyright")->trigger();
    QVERIFY(QTest::qWaitFor([] { return LoadedAboutBox() != nullptr; }));
    frmAbout* about = LoadedAboutBox();
    QVERIFY(about != nullptr);
    QVERIFY(about->isVisible());
    QVERIFY(!about->isModal());
    QCOMPARE(about->windowTitle(), QString("About Ravelle"));
    QCOMPARE(about->findChild<QLabel*>("lblTitle")->text(), QString("Ravelle"));
    QCOMPARE(about->findChild<QLabel*>("lblVersion")->text(), QString("Version 2.2.0"));
    QCOMPARE(about->findChild<QLabel*>("lblDescription")->text(), DisplayText(AboutDescription()));
    QVERIFY(AboutDescription().rfind("A program to calculate the APR in accordance with the "
                                     "Federal Truth-in-Lending laws and to calculate the Rule of "
                                     "78s refund amount for a consumer loan that is repaid or "
                                     "called due prior to the end of its term.\r\r",
                                     0) == 0);
    QCOMPARE(WidthTwips(about), 6210);
    QCOMPARE(HeightTwips(about), 6135);

    // Esc closes it like OK.
    QTest::keyClick(about, Qt::Key_Escape);
    QVERIFY(LoadedAboutBox() == nullptr);

    // The main menu becoming the active window unloads it.
    Item(menu, "MenuCopyright")->trigger();
    QVERIFY(QTest::qWaitFor([] { return LoadedAboutBox() != nullptr; }));
    // The menu active again before the box has been: the box stays (a closing menu hands the
    // activation back to the main window on the way).
    QApplication::setActiveWindow(&menu);
    QVERIFY(QTest::qWaitForWindowActive(&menu));
    QVERIFY(LoadedAboutBox() != nullptr);
    QApplication::setActiveWindow(LoadedAboutBox());
    QVERIFY(QTest::qWaitForWindowActive(LoadedAboutBox()));
    QVERIFY(LoadedAboutBox() != nullptr);
    QApplication::setActiveWindow(&menu);
    QVERIFY(QTest::qWaitFor([] { return LoadedAboutBox() == nullptr; }));
}

QTEST_MAIN(WelcomeMenusTest)
#include "welcome_menus_test.moc"
