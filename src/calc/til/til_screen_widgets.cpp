// Building the TIL screen's controls and menus from its layout table.
#include "calc/til/til_screen_widgets.h"

#include "calc/til/frequency_table.h"
#include "calc/til/til_entry_rules.h"
#include "calc/til/til_screen_layout.h"
#include "shell/twips.h"
#include "shell/widget_properties.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QtMath>

namespace ravelle::til {
namespace {

constexpr const char* kScreenFont = "MS Sans Serif";
constexpr double kScreenFontSize = 8.25;

// A typed character as the key filter sees it; control keys other than Backspace and Enter
// (Tab, Esc, Delete) are not typed characters.
bool isTypedCharacter(const QKeyEvent* event, int& code) {
    const QString text = event->text();
    if (text.size() != 1 ||
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        return false;
    }
    code = text.at(0).unicode();
    return code == 8 || code == 13 || (code >= 32 && code != 127);
}

bool isScreenShortcut(const QKeyEvent* event) {
    return event->modifiers() == Qt::ControlModifier && event->key() == Qt::Key_X;
}

Qt::Alignment qtAlignment(Alignment alignment) {
    switch (alignment) {
    case Alignment::Center:
        return Qt::AlignHCenter;
    case Alignment::Right:
        return Qt::AlignRight;
    case Alignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

QWidget* createControl(const ControlLayout& layout, QWidget* parent) {
    const QString text = QString::fromUtf8(layout.text.data(), qsizetype(layout.text.size()));
    switch (layout.kind) {
    case ControlKind::Button: {
        auto* button = new WrappingButton(text, parent);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setAutoDefault(true); // Enter presses the focused button
        return button;
    }
    case ControlKind::PictureButton: {
        auto* button = new QPushButton(parent);
        button->setFlat(true);
        // Clicking the stop sign leaves the focus where it is, so no field is left mid-search.
        button->setFocusPolicy(Qt::NoFocus);
        button->setIcon(QIcon(StopSignPixmap(shell::TwipsToPixels(layout.width))));
        button->setIconSize(
            QSize(shell::TwipsToPixels(layout.width) - 4, shell::TwipsToPixels(layout.height) - 4));
        return button;
    }
    case ControlKind::Label: {
        auto* label = new QLabel(text, parent);
        label->setWordWrap(true);
        label->setAlignment(qtAlignment(layout.alignment) | Qt::AlignTop);
        label->setAttribute(Qt::WA_TranslucentBackground);
        return label;
    }
    case ControlKind::EntryBox: {
        const EntryControlFacts* facts = nullptr;
        for (const EntryControlFacts& candidate : kEntryControls) {
            if (candidate.objectName == layout.name) {
                facts = &candidate;
            }
        }
        auto* box = new EntryTextBox(facts->actionCode, facts->maxLength, parent);
        box->setCursor(Qt::IBeamCursor);
        return box;
    }
    case ControlKind::ResultBox:
    case ControlKind::Notice: {
        auto* box = new QLineEdit(text, parent);
        box->setReadOnly(true);
        // Results can be selected and copied; the notice is only looked at.
        box->setFocusPolicy(layout.kind == ControlKind::Notice ? Qt::NoFocus : Qt::ClickFocus);
        box->setAlignment(qtAlignment(layout.alignment) | Qt::AlignVCenter);
        return box;
    }
    case ControlKind::HelpBox: {
        auto* box = new QPlainTextEdit(parent);
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::ClickFocus);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        return box;
    }
    case ControlKind::List: {
        auto* list = new QListWidget(parent);
        for (const Frequency& frequency : kFrequencies) {
            list->addItem(
                QString::fromUtf8(frequency.listText.data(), qsizetype(frequency.listText.size())));
        }
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setFocusPolicy(Qt::StrongFocus);
        return list;
    }
    case ControlKind::Line: {
        auto* line = new QWidget(parent);
        line->setFocusPolicy(Qt::NoFocus);
        return line;
    }
    }
    return nullptr;
}

void applyLayout(QWidget* widget, const ControlLayout& layout) {
    widget->setObjectName(QString::fromUtf8(layout.name.data(), qsizetype(layout.name.size())));
    shell::SetGeometryTwips(widget, layout.left, layout.top, layout.width, layout.height);
    if (!layout.toolTip.empty()) {
        widget->setToolTip(
            QString::fromUtf8(layout.toolTip.data(), qsizetype(layout.toolTip.size())));
    }
    const QString fontName =
        layout.fontName.empty()
            ? QString::fromLatin1(kScreenFont)
            : QString::fromUtf8(layout.fontName.data(), qsizetype(layout.fontName.size()));
    widget->setFont(shell::NamedFont(fontName,
                                     layout.fontSize > 0 ? layout.fontSize : kScreenFontSize,
                                     layout.bold, layout.italic));
    if (layout.backColor) {
        shell::SetBackColor(widget, *layout.backColor);
    }
    if (layout.foreColor) {
        shell::SetForeColor(widget, *layout.foreColor);
        // Lists and multi-line boxes draw their text in the text role.
        if (qobject_cast<QAbstractScrollArea*>(widget) != nullptr) {
            QPalette palette = widget->palette();
            palette.setColor(QPalette::Text, shell::ColorFromVb(*layout.foreColor));
            widget->setPalette(palette);
        }
    }
    widget->setVisible(layout.visible);
}

// The frequency list shows all its items at once: each row gets an equal share of the height, and
// the font is made small enough for it where the machine's substitute face is taller.
void showAllRows(QListWidget* list) {
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setUniformItemSizes(true);
    const int rows = std::max(1, list->count());
    const int rowHeight = std::max(8, (list->height() - 2 * list->frameWidth()) / rows);
    QFont font = list->font();
    if (QFontMetrics(font).height() > rowHeight) {
        font.setPixelSize(rowHeight - 1);
        list->setFont(font);
    }
    for (int row = 0; row < list->count(); ++row) {
        list->item(row)->setSizeHint(QSize(list->width() - 2 * list->frameWidth(), rowHeight));
    }
}

template <typename T> T* as(QWidget* widget) {
    return static_cast<T*>(widget);
}

// "Label1(12)" -> 12, for the indexed controls.
int indexOf(std::string_view name) {
    const std::size_t open = name.find('(');
    return std::stoi(std::string(name.substr(open + 1)));
}

QAction* namedAction(QAction* action, const QString& name) {
    action->setObjectName(name);
    return action;
}

} // namespace

EntryTextBox::EntryTextBox(int actionCode, int typingLimit, QWidget* parent)
    : QLineEdit(parent), actionCode_(actionCode), typingLimit_(typingLimit) {}

bool EntryTextBox::event(QEvent* event) {
    // Ctrl+X is the File menu's Exit, not the text box's Cut.
    if (event->type() == QEvent::ShortcutOverride &&
        isScreenShortcut(static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return false;
    }
    return QLineEdit::event(event);
}

void EntryTextBox::keyPressEvent(QKeyEvent* event) {
    int code = 0;
    if (!isTypedCharacter(event, code)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    int KeyAscii = code;
    const bool beep = CheckWhatIsPressed(KeyAscii, actionCode_);
    if (KeyAscii == 0) {
        if (beep) {
            QApplication::beep();
        }
        event->accept();
        return;
    }
    const bool inserts = KeyAscii != 8;
    if (inserts && text().size() - selectedText().size() >= typingLimit_) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void WrappingButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(area.adjusted(2, 0, -2, 0),
                     Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, text());
}

TilScreenControls BuildTilScreenControls(QWidget* parent) {
    TilScreenControls controls;
    QWidget* previousTabStop = nullptr;
    for (const ControlLayout& layout : TilScreenLayout()) {
        QWidget* widget = createControl(layout, parent);
        applyLayout(widget, layout);
        if (layout.kind == ControlKind::List) {
            showAllRows(static_cast<QListWidget*>(widget));
        }
        if (widget->focusPolicy() & Qt::TabFocus) {
            if (previousTabStop != nullptr) {
                QWidget::setTabOrder(previousTabStop, widget);
            }
            previousTabStop = widget;
        }
        const std::string_view name = layout.name;
        if (name == "TextAmountFinanced") {
            controls.TextAmountFinanced = as<EntryTextBox>(widget);
        } else if (name == "TextNumPayments") {
            controls.TextNumPayments = as<EntryTextBox>(widget);
        } else if (name == "TextMostCommonPayment") {
            controls.TextMostCommonPayment = as<EntryTextBox>(widget);
        } else if (name == "FrequencyofPay") {
            controls.FrequencyofPay = as<QListWidget>(widget);
        } else if (name == "TextNumDaysInFirstPeriod") {
            controls.TextNumDaysInFirstPeriod = as<EntryTextBox>(widget);
        } else if (name == "TextIrregFirstPayment") {
            controls.TextIrregFirstPayment = as<EntryTextBox>(widget);
        } else if (name == "TextIrregFinalPayment") {
            controls.TextIrregFinalPayment = as<EntryTextBox>(widget);
        } else if (name == "btnCalculate") {
            controls.btnCalculate = as<QPushButton>(widget);
        } else if (name == "btnNewCalculation") {
            controls.btnNewCalculation = as<QPushButton>(widget);
        } else if (name == "btnPrintInformation") {
            controls.btnPrintInformation = as<QPushButton>(widget);
        } else if (name == "btnPrintSchedule") {
            controls.btnPrintSchedule = as<QPushButton>(widget);
        } else if (name == "BackToMenu") {
            controls.BackToMenu = as<QPushButton>(widget);
        } else if (name == "Command3") {
            controls.Command3 = as<QPushButton>(widget);
        } else if (name == "btnWarnings") {
            controls.btnWarnings = as<QPushButton>(widget);
        } else if (name == "StopButton") {
            controls.StopButton = as<QPushButton>(widget);
        } else if (name == "HelpBox") {
            controls.HelpBox = as<QPlainTextEdit>(widget);
        } else if (name == "StandByMessage") {
            controls.StandByMessage = as<QLineEdit>(widget);
        } else if (name == "TestNumber(3)") {
            controls.TestNumber3 = as<QLineEdit>(widget);
        } else if (name.starts_with("Text2(")) {
            controls.Text2[indexOf(name)] = as<QLineEdit>(widget);
        } else if (name.starts_with("APR(")) {
            controls.APR[indexOf(name)] = as<QLineEdit>(widget);
        } else if (name.starts_with("Label1(")) {
            controls.Label1[indexOf(name)] = as<QLabel>(widget);
        }
    }
    return controls;
}

TilScreenMenus BuildTilScreenMenus(QMainWindow* window) {
    TilScreenMenus menus;
    QMenuBar* bar = window->menuBar();

    menus.file = bar->addMenu(QStringLiteral("  &File  "));
    menus.file->setObjectName(QStringLiteral("Menu1(0)"));
    // The menus open and close with a separator, as the screen has always shown them.
    menus.file->setSeparatorsCollapsible(false);
    namedAction(menus.file->addSeparator(), QStringLiteral("Menu1SubItem(0)"));
    menus.newCase = namedAction(menus.file->addAction(QStringLiteral("Start a &new case")),
                                QStringLiteral("Menu1SubItem(1)"));
    menus.newCase->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    namedAction(menus.file->addSeparator(), QStringLiteral("Menu1SubItem(2)"));
    QMenu* print = menus.file->addMenu(QStringLiteral("&Print . . ."));
    namedAction(print->menuAction(), QStringLiteral("Menu1SubItem(3)"));
    menus.printFacts = namedAction(print->addAction(QStringLiteral("Print - facts on this screen")),
                                   QStringLiteral("Menu1SubPrint(0)"));
    menus.printSchedule =
        namedAction(print->addAction(QStringLiteral("Print - schedule of payments")),
                    QStringLiteral("Menu1SubPrint(1)"));
    namedAction(menus.file->addSeparator(), QStringLiteral("Menu1SubItem(4)"));
    menus.exit = namedAction(menus.file->addAction(QStringLiteral("E&xit - back to the main menu")),
                             QStringLiteral("Menu1SubItem(5)"));
    menus.exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    namedAction(menus.file->addSeparator(), QStringLiteral("Menu1SubItem(6)"));

    QMenu* options = bar->addMenu(QStringLiteral(" &Options"));
    options->setObjectName(QStringLiteral("Menu1(1)"));
    options->setSeparatorsCollapsible(false);
    options->addSeparator();
    const char* const captions[] = {"Normal", "Times 2", "Times 4", "Times 8", "What's this?"};
    auto addFactorMenu = [&](const QString& title, const QString& itemName,
                             std::array<QAction*, 6>& items) {
        QMenu* factor = options->addMenu(title);
        factor->setObjectName(title);
        for (int k = 1; k <= 5; ++k) {
            if (k == 5) {
                factor->addSeparator();
            }
            QAction* item = factor->addAction(QString::fromLatin1(captions[k - 1]));
            item->setObjectName(QStringLiteral("%1(%2)").arg(itemName).arg(k));
            item->setCheckable(k <= 4);
            items[k] = item;
        }
    };
    addFactorMenu(QStringLiteral("Perseverence"), QStringLiteral("Menu2SubItem1"),
                  menus.perseverance);
    addFactorMenu(QStringLiteral("Speed"), QStringLiteral("Menu2SubItem2"), menus.speed);
    options->addSeparator();

    menus.aprVariations = bar->addAction(QStringLiteral(" Permissible APR &Variations"));
    menus.aprVariations->setObjectName(QStringLiteral("Menu1(4)"));
    return menus;
}

QPixmap StopSignPixmap(int side) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // A regular octagon with flat top and bottom edges.
    auto octagon = [side](double inset) {
        QPainterPath path;
        const double centre = side / 2.0;
        const double radius = (side / 2.0 - inset) / qCos(qDegreesToRadians(22.5));
        for (int corner = 0; corner < 8; ++corner) {
            const double angle = qDegreesToRadians(22.5 + 45.0 * corner);
            const QPointF point(centre + radius * qCos(angle), centre + radius * qSin(angle));
            corner == 0 ? path.moveTo(point) : path.lineTo(point);
        }
        path.closeSubpath();
        return path;
    };
    painter.fillPath(octagon(0.5), QColor(255, 255, 255));
    painter.fillPath(octagon(side * 0.06), QColor(200, 16, 32));
    QFont font(QStringLiteral("Helvetica"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(std::max(6, side * 3 / 10));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, 0, side, side), Qt::AlignCenter, QStringLiteral("STOP"));
    return pixmap;
}

QIcon TilScreenIcon() {
    QIcon icon;
    for (int side : {16, 32, 48}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(0x00, 0x60, 0x30));
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(QRectF(0, 0, side, side), side / 6.0, side / 6.0);
        QFont font(QStringLiteral("Times New Roman"));
        font.setStyleHint(QFont::Serif);
        font.setBold(true);
        font.setPixelSize(side * 3 / 4);
        painter.setFont(font);
        painter.setPen(QColor(0xF0, 0xE0, 0x80));
        painter.drawText(QRectF(0, 0, side, side), Qt::AlignCenter, QStringLiteral("%"));
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace ravelle::til
