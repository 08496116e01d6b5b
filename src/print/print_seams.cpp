// The desktop's modal dialogs and save dialog.
#include "print/print_seams.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace ravelle::print {

void QtModalDialogs::showModal(QDialog& dialog) {
    dialog.exec();
}

std::optional<std::string> QtPdfFileChooser::choosePdfFile(QWidget* parent,
                                                           const std::string& suggestedName) {
    QString folder = lastFolder_;
    if (folder.isEmpty() || !QDir(folder).exists()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }
    if (folder.isEmpty() || !QDir(folder).exists()) {
        folder = QDir::homePath();
    }
    QFileDialog dialog(parent, QStringLiteral("Save the report as a PDF file"), folder,
                       QStringLiteral("PDF files (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(QDir(folder).filePath(QString::fromStdString(suggestedName)));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const QString chosen = dialog.selectedFiles().front();
    lastFolder_ = QFileInfo(chosen).absolutePath();
    return chosen.toStdString();
}

} // namespace ravelle::print
