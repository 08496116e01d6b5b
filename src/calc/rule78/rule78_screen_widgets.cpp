// Building the Rule of 78s screen's controls and menu from its layout table.
#include "calc/rule78/rule78_screen_widgets.h"

#include "calc/rule78/rule78_key_filter.h"
#include "calc/rule78/rule78_screen_layout.h"
#include "shell/widget_properties.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <map>
#include <string>

namespace ravelle::rule78 {
namespace {

QString qText(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A typed character as the key filter sees it; control keys other than Backspace and Enter
// (Tab, Esc, Delete, arrows) and shortcuts are not typed characters.
bool isTypedCharacter(const QKeyEvent* event, int& code) {
    const QString text = event->text();
    if (text.size() != 1 ||
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        return false;
    }
    code = text.at(0).unicode();
    return code == 8 || code == 13 || (code >= 32 && code != 127);
}

Qt::Alignment qtAlignment(Rule78Alignment alignment) {
    switch (alignment) {
    case Rule78Alignment::Center:
        return Qt::AlignHCenter;
    case Rule78Alignment::Right:
        return Qt::AlignRight;
    case Rule78Alignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

QWidget* createControl(const Rule78ControlLayout& layout, QWidget* parent) {
    const QString text = qText(layout.text);
    switch (layout.kind) {
    case Rule78ControlKind::Label: {
        auto* label = new QLabel(text, parent);
        label->setWordWrap(true);
        label->setAlignment(qtAlignment(layout.alignment) | Qt::AlignTop);
        label->setAttribute(Qt::WA_TranslucentBackground);
        return label;
    }
    case Rule78ControlKind::AmountBox:
        return new Rule78EntryBox(kAmountKeys, kAmountBoxTypingLimit, parent);
    case Rule78ControlKind::DateBox:
        return new Rule78EntryBox(kDateKeys, 0, parent);
    case Rule78ControlKind::ResultBox: {
        auto* box = new QLineEdit(parent);
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::StrongFocus);
        box->setAlignment(qtAlignment(layout.alignment) | Qt::AlignVCenter);
        return box;
    }
    case Rule78ControlKind::HelpBox: {
        auto* box = new QPlainTextEdit(parent);
        // Its colours are those of the text on its inside, as for the one-line boxes.
        box->setBackgroundRole(QPalette::Base);
        box->setForegroundRole(QPalette::Text);
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::StrongFocus);
        box->setTabChangesFocus(true);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        return box;
    }
    case Rule78ControlKind::Button: {
        auto* button = new QPushButton(text, parent);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setAutoDefault(true); // Enter presses the focused button
        return button;
    }
    case Rule78ControlKind::Frame:
        return new QGroupBox(text, parent);
    case Rule78ControlKind::Option: {
        auto* option = new QRadioButton(text, parent);
        option->setFocusPolicy(Qt::StrongFocus);
        return option;
    }
    }
    return nullptr;
}

void applyLayout(QWidget* widget, const Rule78ControlLayout& layout) {
    widget->setObjectName(qText(layout.name));
    shell::SetGeometryTwips(widget, layout.left, layout.top, layout.width, layout.height);
    if (!layout.toolTip.empty()) {
        widget->setToolTip(qText(layout.toolTip));
    }
    const QString fontName = qText(layout.fontName.empty() ? kRule78ScreenFont : layout.fontName);
    widget->setFont(shell::NamedFont(
        fontName, layout.fontSize > 0 ? layout.fontSize : kRule78ScreenFontSize, layout.bold));
    if (layout.backColor) {
        shell::SetBackColor(widget, *layout.backColor);
    }
    if (layout.foreColor) {
        shell::SetForeColor(widget, *layout.foreColor);
    }
}

// The room a caption has inside its control, in pixels: a button's face less its margins, an
// option's place less its round indicator, a frame's top edge less its corners.
int captionRoom(const QWidget* widget, Rule78ControlKind kind) {
    switch (kind) {
    case Rule78ControlKind::Button:
        return widget->width() - 8;
    case Rule78ControlKind::Option:
        return widget->width() -
               widget->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, widget) -
               widget->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, widget);
    case Rule78ControlKind::Frame:
        return widget->width() - 16;
    default:
        return 0;
    }
}

// The screen's captions were laid out for a narrow face. Where the face at hand is wider, a
// caption that would be cut off is set a little smaller until it fits (down to 6 points).
void fitCaption(QWidget* widget, const Rule78ControlLayout& layout) {
    const int room = captionRoom(widget, layout.kind);
    if (room <= 0) {
        return;
    }
    const QString caption = qText(layout.text).remove(QLatin1Char('&'));
    QFont font = widget->font();
    constexpr double kSmallest = 6.0;
    constexpr double kStep = 0.25;
    while (QFontMetrics(font).horizontalAdvance(caption) > room &&
           font.pointSizeF() - kStep >= kSmallest) {
        font.setPointSizeF(font.pointSizeF() - kStep);
    }
    widget->setFont(font);
}

template <typename T> T* as(QWidget* widget) {
    return static_cast<T*>(widget);
}

// "Text2(7)" -> 7, for the indexed controls.
std::size_t indexOf(std::string_view name) {
    const std::size_t open = name.find('(');
    return static_cast<std::size_t>(std::stoi(std::string(name.substr(open + 1))));
}

void keep(Rule78ScreenControls& controls, std::string_view name, QWidget* widget) {
    if (name == "TextFinanceCharge") {
        controls.TextFinanceCharge = as<Rule78EntryBox>(widget);
    } else if (name == "TextOtherCharge1") {
        controls.TextOtherCharge1 = as<Rule78EntryBox>(widget);
    } else if (name == "TextOtherCharge2") {
        controls.TextOtherCharge2 = as<Rule78EntryBox>(widget);
    } else if (name.starts_with("MyDateBox1(")) {
        controls.MyDateBox1.at(indexOf(name)) = as<Rule78EntryBox>(widget);
    } else if (name == "btnCalculate") {
        controls.btnCalculate = as<QPushButton>(widget);
    } else if (name == "btnNewCalculation") {
        controls.btnNewCalculation = as<QPushButton>(widget);
    } else if (name == "btnPrintInformation") {
        controls.btnPrintInformation = as<QPushButton>(widget);
    } else if (name == "Command2") {
        controls.Command2 = as<QPushButton>(widget);
    } else if (name == "BackToMenu") {
        controls.BackToMenu = as<QPushButton>(widget);
    } else if (name.starts_with("Command1(")) {
        controls.Command1.at(indexOf(name)) = as<QPushButton>(widget);
    } else if (name == "Frame1") {
        controls.Frame1 = as<QGroupBox>(widget);
    } else if (name.starts_with("Option1(")) {
        controls.Option1.at(indexOf(name)) = as<QRadioButton>(widget);
    } else if (name == "HelpBox") {
        controls.HelpBox = as<QPlainTextEdit>(widget);
    } else if (name.starts_with("Text2(")) {
        controls.Text2.at(indexOf(name)) = as<QLineEdit>(widget);
    } else if (name.starts_with("Label1(")) {
        controls.Label1.at(indexOf(name)) = as<QLabel>(widget);
    }
}

QAction* namedAction(QAction* action, const char* name) {
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

} // namespace

Rule78EntryBox::Rule78EntryBox(int actionCode, int typingLimit, QWidget* parent)
    : QLineEdit(parent), actionCode_(actionCode), typingLimit_(typingLimit) {
    setCursor(Qt::IBeamCursor);
    if (typingLimit_ > 0) {
        connect(this, &QLineEdit::textEdited, this, [this] { keepWithinLimit(); });
    }
}

void Rule78EntryBox::keyPressEvent(QKeyEvent* event) {
    int code = 0;
    if (!isTypedCharacter(event, code)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    int KeyAscii = code;
    CheckWhatIsPressed(KeyAscii, actionCode_);
    if (KeyAscii == 0) {
        event->accept();
        return;
    }
    const bool inserts = KeyAscii != 8;
    if (inserts && typingLimit_ > 0 && text().size() - selectedText().size() >= typingLimit_) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// A paste or drop that made the text longer than the limit keeps only as much of the inserted
// text as fits: the characters before the cursor that overflow are taken out again.
void Rule78EntryBox::keepWithinLimit() {
    const qsizetype excess = text().size() - typingLimit_;
    if (excess <= 0) {
        return;
    }
    const int cursor = cursorPosition();
    const qsizetype from = std::max<qsizetype>(0, cursor - excess);
    QString kept = text();
    kept.remove(from, std::min<qsizetype>(excess, kept.size() - from));
    setText(kept);
    setCursorPosition(static_cast<int>(from));
}

Rule78ScreenControls BuildRule78ScreenControls(QWidget* parent) {
    Rule78ScreenControls controls;
    std::map<std::string_view, QWidget*> frames;
    QWidget* previousTabStop = nullptr;
    for (const Rule78ControlLayout& layout : Rule78ScreenLayout()) {
        QWidget* holder = layout.parent.empty() ? parent : frames.at(layout.parent);
        QWidget* widget = createControl(layout, holder);
        applyLayout(widget, layout);
        fitCaption(widget, layout);
        if (layout.kind == Rule78ControlKind::Frame) {
            frames[layout.name] = widget;
        }
        if (widget->focusPolicy() & Qt::TabFocus) {
            if (previousTabStop != nullptr) {
                QWidget::setTabOrder(previousTabStop, widget);
            }
            previousTabStop = widget;
        }
        keep(controls, layout.name, widget);
    }
    return controls;
}

Rule78ScreenMenus BuildRule78ScreenMenus(QMainWindow* window) {
    Rule78ScreenMenus menus;
    menus.file = window->menuBar()->addMenu(QStringLiteral("  &File  "));
    menus.file->setObjectName(QStringLiteral("MenuFile"));
    menus.file->addSeparator();
    menus.newCase =
        namedAction(menus.file->addAction(QStringLiteral("Start a &new case")), "MenuNewCase");
    menus.newCase->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    menus.file->addSeparator();
    menus.print = namedAction(menus.file->addAction(QStringLiteral("&Print these calculations")),
                              "MenuPrint");
    menus.print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    menus.file->addSeparator();
    menus.exit = namedAction(menus.file->addAction(QStringLiteral("E&xit - back to the main menu")),
                             "MenuExit");
    menus.exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    menus.file->addSeparator();
    return menus;
}

} // namespace ravelle::rule78
