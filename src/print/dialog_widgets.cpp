// Building the print dialogs' widgets from their tables.
#include "print/dialog_widgets.h"

#include "common/failure.h"
#include "shell/twips.h"
#include "shell/widget_properties.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace ravelle::print {
namespace {

QString qText(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

Qt::Alignment horizontalAlignment(DialogAlignment alignment) {
    switch (alignment) {
    case DialogAlignment::Center:
        return Qt::AlignHCenter;
    case DialogAlignment::Right:
        return Qt::AlignRight;
    case DialogAlignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

// A one-line text box that takes no character typed with Alt held: Alt and a key press a
// mnemonic or nothing, and a box they reach is left as it was.
class DialogTextBox : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if ((event->modifiers() & Qt::AltModifier) && !event->text().isEmpty()) {
            event->ignore();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }
};

QWidget* makeWidget(const DialogControl& control, QWidget* parent) {
    const QString text = qText(control.text);
    switch (control.kind) {
    case DialogControlKind::Frame: {
        auto* frame = new QGroupBox(parent);
        frame->setFlat(false);
        return frame;
    }
    case DialogControlKind::Button: {
        auto* button = new QPushButton(text, parent);
        // Enter presses the focused button only (the dialogs' key handling does it); no button
        // becomes the dialog's default by itself.
        button->setAutoDefault(false);
        return button;
    }
    case DialogControlKind::Label: {
        auto* label = new QLabel(text, parent);
        label->setWordWrap(true);
        label->setAlignment(horizontalAlignment(control.alignment) | Qt::AlignTop);
        return label;
    }
    case DialogControlKind::TextBox: {
        auto* box = new DialogTextBox(text, parent);
        box->setAlignment(horizontalAlignment(control.alignment) | Qt::AlignVCenter);
        if (control.maxLength > 0) {
            box->setMaxLength(control.maxLength);
        }
        return box;
    }
    case DialogControlKind::Option:
        return new QRadioButton(text, parent);
    case DialogControlKind::CheckBox:
        return new WrappingCheckBox(text, parent);
    case DialogControlKind::PrinterList:
        return new PrinterListBox(parent);
    }
    return nullptr;
}

void applyColours(QWidget* widget, const DialogControl& control) {
    if (control.backColor) {
        shell::SetBackColor(widget, *control.backColor);
    }
    if (control.foreColor) {
        shell::SetForeColor(widget, *control.foreColor);
    }
}

} // namespace

WrappingCheckBox::WrappingCheckBox(const QString& text, QWidget* parent)
    : QWidget(parent), box_(new QCheckBox(this)), caption_(new QLabel(text, this)) {
    caption_->setWordWrap(true);
    caption_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    caption_->installEventFilter(this);
    setFocusProxy(box_);
}

bool WrappingCheckBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == caption_ && event->type() == QEvent::MouseButtonRelease && isEnabled()) {
        box_->setFocus(Qt::MouseFocusReason);
        box_->click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void WrappingCheckBox::resizeEvent(QResizeEvent*) {
    const QSize indicator = box_->sizeHint();
    box_->setGeometry(0, (height() - indicator.height()) / 2, indicator.width(),
                      indicator.height());
    caption_->setGeometry(indicator.width() + 2, 0, std::max(0, width() - indicator.width() - 2),
                          height());
}

PrinterListBox::PrinterListBox(QWidget* parent)
    : QWidget(parent), edit_(new QLineEdit(this)), list_(new QListWidget(this)) {
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusProxy(edit_);
}

void PrinterListBox::resizeEvent(QResizeEvent*) {
    const int editHeight = std::min(height(), shell::TwipsToPixels(300));
    edit_->setGeometry(0, 0, width(), editHeight);
    list_->setGeometry(0, editHeight, width(), std::max(0, height() - editHeight));
}

DialogWidgets::DialogWidgets(QWidget* window, const DialogLayout& layout) {
    window->setObjectName(qText(layout.objectName));
    window->setWindowTitle(qText(layout.caption));
    window->setFont(shell::NamedFont(qText(kDialogFontName), kDialogFontSize));
    for (const DialogControl& control : layout.controls) {
        QWidget* parent = control.frame.empty() ? window : widget(std::string(control.frame));
        QWidget* made = makeWidget(control, parent);
        const QString name = qText(control.name);
        if (auto* check = dynamic_cast<WrappingCheckBox*>(made)) {
            check->box()->setObjectName(name);
            check->setObjectName(name + QStringLiteral("Frame"));
            widgets_[std::string(control.name)] = check->box();
        } else {
            made->setObjectName(name);
            widgets_[std::string(control.name)] = made;
        }
        shell::SetGeometryTwips(made, control.left, control.top, control.width, control.height);
        if (!control.toolTip.empty()) {
            made->setToolTip(qText(control.toolTip));
            if (auto* check = dynamic_cast<WrappingCheckBox*>(made)) {
                check->box()->setToolTip(qText(control.toolTip));
            }
        }
        const QString fontName =
            control.fontName.empty() ? qText(kDialogFontName) : qText(control.fontName);
        made->setFont(shell::NamedFont(
            fontName, control.fontSize > 0 ? control.fontSize : kDialogFontSize, control.bold));
        applyColours(made, control);
    }
}

QWidget* DialogWidgets::widget(const std::string& name) const {
    const auto found = widgets_.find(name);
    if (found == widgets_.end()) {
        throw failure::subscriptOutOfRange();
    }
    return found->second;
}

void PlaceDialog(QWidget* window, const DialogLayout& layout, const QWidget* mainMenu) {
    const int left = mainMenu != nullptr ? shell::LeftTwips(mainMenu) : 0;
    const int top = mainMenu != nullptr ? shell::TopTwips(mainMenu) : 0;
    shell::SetGeometryTwips(window, left + layout.rightOfMenu, top + layout.belowMenu, layout.width,
                            layout.height);
    window->setFixedSize(window->size());
}

} // namespace ravelle::print
