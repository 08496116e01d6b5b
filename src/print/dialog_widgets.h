// Widgets of the print dialogs built from their geometry tables (print_dialog_layout.h), the two
// composite controls the tables name (a check box whose caption wraps, a printer list with an
// edit line), and the placing of a dialog beside the main menu.
#pragma once

#include "print/print_dialog_layout.h"

#include <QWidget>

#include <map>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace ravelle::print {

// A check box whose caption wraps inside its box, the box vertically centred beside it. A click
// on the caption clicks the box. The QCheckBox carries the control's object name.
class WrappingCheckBox : public QWidget {
public:
    WrappingCheckBox(const QString& text, QWidget* parent);
    QCheckBox* box() const { return box_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QCheckBox* box_;
    QLabel* caption_;
};

// A list with an edit line above it, the list always open. Choosing an item puts its text into
// the edit line; typing into the edit line chooses nothing.
class PrinterListBox : public QWidget {
public:
    explicit PrinterListBox(QWidget* parent);
    QLineEdit* edit() const { return edit_; }
    QListWidget* list() const { return list_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLineEdit* edit_;
    QListWidget* list_;
};

// The controls of one dialog by object name.
class DialogWidgets {
public:
    // Builds every control of `layout` on `window`, frames first, each in its frame, with its
    // text, place, tooltip, colours and font; the window gets its caption and the dialog font.
    DialogWidgets(QWidget* window, const DialogLayout& layout);

    QWidget* widget(const std::string& name) const;
    template <typename T> T* as(const std::string& name) const {
        return static_cast<T*>(widget(name));
    }

private:
    std::map<std::string, QWidget*> widgets_;
};

// Places and sizes `window` as its layout says: below and right of the main menu's top-left
// corner, or of the screen's corner when there is no main menu.
void PlaceDialog(QWidget* window, const DialogLayout& layout, const QWidget* mainMenu);

} // namespace ravelle::print
