// The main menu's design: its controls with their places in twips, fonts and captions, and its
// menu bar. The behaviour is in welcome_window.cpp and welcome_appearance.cpp.
#include "shell/welcome_window.h"

#include "shell/program_facts.h"
#include "shell/widget_properties.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace ravelle::shell {

namespace {

constexpr std::int32_t kLabelColour = 0x00800000;

struct ButtonDesign {
    int index;
    const char* caption;
    int left, top, width, height;
};

// In tab order, top to bottom.
constexpr ButtonDesign kButtons[] = {
    {0, "&APRs/Amortization Tables", 120, 1200, 2415, 375},
    {3, "APRs with &Irregular Payments", 120, 1680, 2415, 375},
    {1, "&Rule of 78's Refund", 120, 2160, 2415, 375},
    {2, "&Exit", 120, 2640, 2415, 375},
};

struct LabelDesign {
    int index;
    const char* caption; // the design caption; Label2(0), (4) and (5) are set at load
    int left, top, width, height;
    const char* font;
    double size;
    bool bold, italic, centred, startsHidden;
};

constexpr LabelDesign kLabels[] = {
    {0, "", -120, 360, 9615, 615, "Times New Roman", 21.75, true, true, true, false},
    {4, "", 1560, 4440, 6375, 1455, "Times New Roman", 9, false, false, true, true},
    {5, "", 1440, 5880, 6735, 255, "Times New Roman", 8.25, false, false, true, true},
    {6, "(3/10/02)", 120, 6000, 735, 255, "MS Sans Serif", 8.25, false, false, false, true},
    {7, "Version 2.2.0", 8280, 6000, 1095, 495, "MS Sans Serif", 8.25, false, false, false, true},
};

struct ColourItem {
    int index;
    const char* caption;
};

constexpr ColourItem kColourItems[] = {
    {1, "Light Blue"},
    {2, "Light Yellow"},
    {3, "Light Green"},
    {4, "Black/White/Gray"},
    {5, "Windows Default"},
    {6, "(none)"},
    {7, "Personal Background Color"},
};

QString IndexedName(const char* name, int index) {
    return QString("%1(%2)").arg(name).arg(index);
}

} // namespace

void FrmWelcome::BuildControls() {
    auto* form = new QWidget(this);
    form->setObjectName("FrmWelcomeClient");
    setCentralWidget(form);

    for (const ButtonDesign& design : kButtons) {
        auto* button = new QPushButton(design.caption, form);
        button->setObjectName(IndexedName("btnStartorQuit", design.index));
        button->setFont(NamedFont("MS Sans Serif", 8.25));
        SetGeometryTwips(button, design.left, design.top, design.width, design.height);
        btnStartorQuit_[design.index] = button;
        const int index = design.index;
        connect(button, &QPushButton::clicked, this,
                [this, index] { btnStartorQuit_Click(index); });
    }

    Image1_ = new QLabel(form);
    Image1_->setObjectName("Image1(1)");
    Image1_->setFrameShape(QFrame::Box);
    Image1_->setLineWidth(1);
    Image1_->setAlignment(Qt::AlignCenter);
    SetGeometryTwips(Image1_, 3280, 1080, 2400, 1935);

    for (const LabelDesign& design : kLabels) {
        auto* label = new QLabel(design.caption, form);
        label->setObjectName(IndexedName("Label2", design.index));
        label->setFont(NamedFont(design.font, design.size, design.bold, design.italic));
        label->setAlignment((design.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
        label->setWordWrap(design.index == 7);
        SetForeColor(label, kLabelColour);
        SetGeometryTwips(label, design.left, design.top, design.width, design.height);
        label->setVisible(!design.startsHidden);
        Label2_[design.index] = label;
    }
}

void FrmWelcome::BuildMenus() {
    QMenuBar* bar = menuBar();

    QMenu* file = bar->addMenu("  &File  ");
    file->setObjectName("MenuFile");
    // The separators before and after the items are part of the menu's look.
    file->setSeparatorsCollapsible(false);
    file->addSeparator();
    QAction* proceed = file->addAction("&Proceed");
    proceed->setObjectName("MenuProceed");
    proceed->setShortcut(QKeySequence("Ctrl+P"));
    connect(proceed, &QAction::triggered, this, [this] { btnStartorQuit_[0]->click(); });
    file->addSeparator();
    QAction* exit = file->addAction("E&xit ");
    exit->setObjectName("MenuExit");
    exit->setShortcut(QKeySequence("Ctrl+X"));
    connect(exit, &QAction::triggered, this, [this] { btnStartorQuit_[2]->click(); });
    file->addSeparator();

    QMenu* help = bar->addMenu("  &Help  ");
    help->setObjectName("MenuHelp");
    QAction* copyright = help->addAction("Copyright");
    copyright->setObjectName("MenuCopyright");
    connect(copyright, &QAction::triggered, this, [this] { ShowAboutBoxFromMenu(); });

    QMenu* settings = bar->addMenu("  &Settings  ");
    settings->setObjectName("MenuSettings");
    QMenu* colours = settings->addMenu("&Screen Colors");
    colours->setObjectName("MenuScreenColors");
    for (const ColourItem& item : kColourItems) {
        QAction* action = colours->addAction(item.caption);
        action->setObjectName(IndexedName("Menu7", item.index));
        action->setVisible(item.index != 6);
        Menu7_[item.index] = action;
        const int index = item.index;
        connect(action, &QAction::triggered, this, [this, index] { Menu7_Click(index); });
    }
    settings->addSeparator();
    QMenu* fonts = settings->addMenu("&Font for printing");
    fonts->setObjectName("MenuFontForPrinting");
    const char* fontCaptions[] = {"Courier", "Times New Roman", "What's this?"};
    for (int index = 0; index < 3; ++index) {
        QAction* action = fonts->addAction(fontCaptions[index]);
        action->setObjectName(IndexedName("MenuFont", index));
        // The two fonts carry check marks; the click handler alone sets them, so the toggle a
        // click makes by itself is taken back first.
        action->setCheckable(index < 2);
        MenuFont_[index] = action;
        connect(action, &QAction::triggered, this, [this, index, action] {
            if (action->isCheckable()) {
                action->setChecked(!action->isChecked());
            }
            MenuFont_Click(index);
        });
    }
    settings->addSeparator();
    QAction* dates = settings->addAction("&What the program knows about dates");
    dates->setObjectName("MenuDates");
    connect(dates, &QAction::triggered, this, [this] { ShowDatesMessage(); });

    QAction* related = bar->addAction(" Related &Program  ");
    related->setObjectName("MenuRelatedProgram");
    connect(related, &QAction::triggered, this, [this] { ShowRelatedProgramMessage(); });
}

} // namespace ravelle::shell
