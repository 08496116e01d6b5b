// Making the widgets of a geometry table.
#include "shell/form_builder.h"

#include "shell/twips.h"
#include "shell/widget_properties.h"
#include "shell/wrapping_button.h"

#include <QAbstractScrollArea>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>

#include <stdexcept>

namespace ravelle::shell {
namespace {

// Results can be selected and copied; those that are tab stops are also reached by Tab.
Qt::FocusPolicy boxFocus(const ControlLayout& row) {
    return row.tabStop ? Qt::StrongFocus : Qt::ClickFocus;
}

QWidget* createControl(const ControlLayout& row, QWidget* parent, const FormStyle& style) {
    const QString text = QText(row.text);
    switch (row.kind) {
    case ControlKind::Label: {
        auto* label = new QLabel(text, parent);
        label->setWordWrap(true);
        label->setAlignment(QtAlignment(row.alignment) | Qt::AlignTop);
        label->setAttribute(Qt::WA_TranslucentBackground);
        return label;
    }
    case ControlKind::Button: {
        auto* button = new WrappingButton(text, parent);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setAutoDefault(true); // Enter presses the focused button
        return button;
    }
    case ControlKind::PictureButton: {
        auto* button = new QPushButton(parent);
        button->setFlat(true);
        // A click leaves the focus where it is, so no field is left by it.
        button->setFocusPolicy(Qt::NoFocus);
        button->setIconSize(QSize(TwipsToPixels(row.width) - 4, TwipsToPixels(row.height) - 4));
        return button;
    }
    case ControlKind::EntryBox:
        return new EntryBox(row.actionCode, row.maxLength, style.keyFilter, parent);
    case ControlKind::ResultBox:
    case ControlKind::Notice: {
        auto* box = new QLineEdit(text, parent);
        box->setReadOnly(true);
        box->setFocusPolicy(row.kind == ControlKind::Notice ? Qt::NoFocus : boxFocus(row));
        box->setAlignment(QtAlignment(row.alignment) | Qt::AlignVCenter);
        return box;
    }
    case ControlKind::HelpBox: {
        auto* box = new QPlainTextEdit(parent);
        // Its colours are those of the text on its inside, as for the one-line boxes.
        box->setBackgroundRole(QPalette::Base);
        box->setForegroundRole(QPalette::Text);
        box->setReadOnly(true);
        box->setFocusPolicy(boxFocus(row));
        box->setTabChangesFocus(true);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        return box;
    }
    case ControlKind::List: {
        auto* list = new QListWidget(parent);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setFocusPolicy(Qt::StrongFocus);
        return list;
    }
    case ControlKind::Line: {
        auto* line = new QWidget(parent);
        line->setFocusPolicy(Qt::NoFocus);
        return line;
    }
    case ControlKind::Frame:
        return new QGroupBox(text, parent);
    case ControlKind::Option: {
        auto* option = new QRadioButton(text, parent);
        option->setFocusPolicy(Qt::StrongFocus);
        return option;
    }
    case ControlKind::TextBox:
    case ControlKind::CheckBox:
    case ControlKind::PrinterList:
        break;
    }
    throw std::logic_error("a layout row of a kind the calculator screens do not have");
}

void applyLayout(QWidget* widget, const ControlLayout& row, const FormStyle& style) {
    widget->setObjectName(QText(row.name));
    SetGeometryTwips(widget, row.left, row.top, row.width, row.height);
    if (!row.toolTip.empty()) {
        widget->setToolTip(QText(row.toolTip));
    }
    widget->setFont(NamedFont(QText(row.fontName.empty() ? style.fontName : row.fontName),
                              row.fontSize > 0 ? row.fontSize : style.fontSize,
                              row.bold.value_or(style.bold), row.italic));
    if (row.backColor) {
        SetBackColor(widget, *row.backColor);
    }
    if (row.foreColor) {
        SetForeColor(widget, *row.foreColor);
        // Lists and multi-line boxes draw their text in the text role.
        if (qobject_cast<QAbstractScrollArea*>(widget) != nullptr) {
            QPalette palette = widget->palette();
            palette.setColor(QPalette::Text, ColorFromVb(*row.foreColor));
            widget->setPalette(palette);
        }
    }
    widget->setVisible(row.visible);
}

// The room a caption has inside its control, in pixels: a button's face less its margins, an
// option's place less its round indicator, a frame's top edge less its corners.
int captionRoom(const QWidget* widget, ControlKind kind) {
    switch (kind) {
    case ControlKind::Button:
        return widget->width() - 8;
    case ControlKind::Option:
        return widget->width() -
               widget->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, widget) -
               widget->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, widget);
    case ControlKind::Frame:
        return widget->width() - 16;
    default:
        return 0;
    }
}

// The captions were laid out for a narrow face. Where the face at hand is wider, a caption that
// would be cut off is set a little smaller until it fits (down to 6 points).
void fitCaption(QWidget* widget, const ControlLayout& row) {
    const int room = captionRoom(widget, row.kind);
    if (room <= 0) {
        return;
    }
    const QString caption = QText(row.text).remove(QLatin1Char('&'));
    QFont font = widget->font();
    constexpr double kSmallest = 6.0;
    constexpr double kStep = 0.25;
    while (QFontMetrics(font).horizontalAdvance(caption) > room &&
           font.pointSizeF() - kStep >= kSmallest) {
        font.setPointSizeF(font.pointSizeF() - kStep);
    }
    widget->setFont(font);
}

} // namespace

QWidget* BuiltControls::widget(std::string_view name) const {
    const auto found = widgets_.find(name);
    return found == widgets_.end() ? nullptr : found->second;
}

void BuiltControls::add(std::string_view name, QWidget* widget) {
    widgets_.emplace(std::string(name), widget);
}

BuiltControls BuildControls(std::span<const ControlLayout> rows, QWidget* surface,
                            const FormStyle& style) {
    BuiltControls built;
    QWidget* previousTabStop = nullptr;
    for (const ControlLayout& row : rows) {
        QWidget* holder = row.parent.empty() ? surface : built.widget(row.parent);
        if (holder == nullptr) {
            throw std::logic_error("a layout row names a frame that comes after it");
        }
        QWidget* widget = createControl(row, holder, style);
        applyLayout(widget, row, style);
        if (style.fitCaptions) {
            fitCaption(widget, row);
        }
        if (widget->focusPolicy() & Qt::TabFocus) {
            if (previousTabStop != nullptr) {
                QWidget::setTabOrder(previousTabStop, widget);
            }
            previousTabStop = widget;
        }
        built.add(row.name, widget);
    }
    return built;
}

} // namespace ravelle::shell
