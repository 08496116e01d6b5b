// The words of a PDF with their boxes in points, as pdftotext -bbox finds them, for checking
// printed reports end to end; and running ravelle-cli from the test's own folder.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace ravelle::reports::testing {

struct PdfWord {
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};
using PdfPage = QList<PdfWord>;

// Every page of the PDF at `path`, its words in reading order.
QList<PdfPage> ReadPdfWords(const QString& path);

// The number of pages pdfinfo reports, or -1.
int PdfPageCount(const QString& path);

// The words whose top lies within half a point of `yMin`, left to right.
PdfPage LineAt(const PdfPage& page, double yMin);

// The first word equal to `text`, or an empty word with an empty text.
PdfWord FindWord(const PdfPage& page, const QString& text);

// The texts of a line.
QStringList Texts(const PdfPage& line);

struct CommandResult {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs ravelle-cli (beside the test binary) with `arguments` in `workingDirectory`; the child
// runs `childSetup` before it starts the program (to set a resource limit, say).
CommandResult RunCli(const QStringList& arguments, const QString& workingDirectory,
                     const std::function<void()>& childSetup = {});

// The Title pdfinfo reports for the PDF at `path`.
QString PdfTitle(const QString& path);

} // namespace ravelle::reports::testing
