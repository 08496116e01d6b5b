// The two places where a print run waits for the user outside its own dialogs' controls: showing
// a print dialog modally, and asking for the file the built-in PDF printer writes. The desktop
// program uses the Qt implementations below; tests answer both without blocking.
#pragma once

#include <QString>

#include <optional>
#include <string>

class QDialog;
class QWidget;

namespace ravelle::print {

// Shows a print dialog modally and returns when it has closed.
class ModalDialogs {
public:
    virtual ~ModalDialogs() = default;
    virtual void showModal(QDialog& dialog) = 0;
};

// Asks where the PDF file goes. Returns the chosen path, or nothing when the user cancels.
class PdfFileChooser {
public:
    virtual ~PdfFileChooser() = default;
    // `suggestedName` is a file name without folder ("Schedule of Payments.pdf").
    virtual std::optional<std::string> choosePdfFile(QWidget* parent,
                                                     const std::string& suggestedName) = 0;
};

// Runs the dialog's own event loop until it closes.
class QtModalDialogs : public ModalDialogs {
public:
    void showModal(QDialog& dialog) override;
};

// The standard save dialog, opened on the folder used last in this run of the program, or the
// user's Documents folder the first time; a name typed without an extension gets ".pdf".
class QtPdfFileChooser : public PdfFileChooser {
public:
    std::optional<std::string> choosePdfFile(QWidget* parent,
                                             const std::string& suggestedName) override;

private:
    QString lastFolder_;
};

} // namespace ravelle::print
