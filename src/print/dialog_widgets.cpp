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

#include <stdexcept>

namespace ravelle::print {
namespace {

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
    const QString text = shell::QText(control.text);
    switch (control.kind) {
    case shell::ControlKind::Frame: {
        auto* frame = new QGroupBox(parent);
        frame->setFlat(false);
        return frame;
    }
    case shell::ControlKind::Button: {
        auto* button = new QPushButton(text, parent);
        // Enter presses the focused button only (the dialogs' key handling does it); no button
        // becomes the dialog's default by itself.
        button->setAutoDefault(false);
        return button;
    }
    case shell::ControlKind::Label: {
        auto* label = new QLabel(text, parent);
        label->setWordWrap(true);
        label->setAlignment(shell::QtAlignment(control.alignment) | Qt::AlignTop);
        return label;
    }
    case shell::ControlKind::TextBox: {
        auto* box = new DialogTextBox(text, parent);
        box->setAlignment(shell::QtAlignment(control.alignment) | Qt::AlignVCenter);
        if (control.maxLength > 0) {
            box->setMaxLength(control.maxLength);
        }
        return box;
    }
    case shell::ControlKind::Option:
        return new QRadioButton(text, parent);
    case shell::ControlKind::CheckBox:
        return new WrappingCheckBox(text, parent);
    case shell::ControlKind::PrinterList:
        return new PrinterListBox(parent);
    case shell::ControlKind::PictureButton:
    case shell::ControlKind::EntryBox:
    case shell::ControlKind::ResultBox:
    case shell::ControlKind::Notice:
    case shell::ControlKind::HelpBox:
    case shell::ControlKind::List:
    case shell::ControlKind::Line:
        break;
    }
    throw std::logic_error("a layout row of a kind the print dialogs do not have");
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
    window->setObjectName(shell::QText(layout.objectName));
    window->setWindowTitle(shell::QText(layout.caption));
    window->setFont(shell::NamedFont(shell::QText(kDialogFontName), kDialogFontSize));
    for (const DialogControl& control : layout.controls) {
        QWidget* parent = control.parent.empty() ? window : widget(std::string(control.parent));
        QWidget* made = makeWidget(control, parent);
        const QString name = shell::QText(control.name);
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
            made->setToolTip(shell::QText(control.toolTip));
            if (auto* check = dynamic_cast<WrappingCheckBox*>(made)) {
                check->box()->setToolTip(shell::QText(control.toolTip));
            }
        }
        const QString fontName = control.fontName.empty() ? shell::QText(kDialogFontName)
                                                          : shell::QText(control.fontName);
        made->setFont(shell::NamedFont(fontName,
                                       control.fontSize > 0 ? control.fontSize : kDialogFontSize,
                                       control.bold.value_or(false)));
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
