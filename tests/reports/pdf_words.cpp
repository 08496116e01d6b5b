// pdftotext -bbox and pdfinfo read back, and ravelle-cli run as a separate process.
#include "pdf_words.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace ravelle::reports::testing {

namespace {

QString Unescape(QString text) {
    return text.replace("&lt;", "<")
        .replace("&gt;", ">")
        .replace("&quot;", "\"")
        .replace("&amp;", "&");
}

} // namespace

QList<PdfPage> ReadPdfWords(const QString& path) {
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-bbox", path, "-"});
    pdftotext.waitForFinished(30000);
    const QString xml = QString::fromUtf8(pdftotext.readAllStandardOutput());
    static const QRegularExpression item(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    QList<PdfPage> pages;
    for (auto match = item.globalMatch(xml); match.hasNext();) {
        const auto found = match.next();
        if (found.captured(0) == "<page ") {
            pages.append(PdfPage{});
        } else if (!pages.isEmpty()) {
            pages.last().append(PdfWord{Unescape(found.captured(5)), found.captured(1).toDouble(),
                                        found.captured(2).toDouble(), found.captured(3).toDouble(),
                                        found.captured(4).toDouble()});
        }
    }
    return pages;
}

int PdfPageCount(const QString& path) {
    QProcess pdfinfo;
    pdfinfo.start("pdfinfo", {path});
    pdfinfo.waitForFinished(30000);
    static const QRegularExpression pages(R"(Pages:\s+(\d+))");
    const auto match = pages.match(QString::fromUtf8(pdfinfo.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

PdfPage LineAt(const PdfPage& page, double yMin) {
    PdfPage line;
    for (const PdfWord& word : page) {
        if (std::fabs(word.yMin - yMin) < 0.5) {
            line.append(word);
        }
    }
    std::stable_sort(line.begin(), line.end(),
                     [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
    return line;
}

PdfWord FindWord(const PdfPage& page, const QString& text) {
    for (const PdfWord& word : page) {
        if (word.text == text) {
            return word;
        }
    }
    return PdfWord{};
}

QStringList Texts(const PdfPage& line) {
    QStringList texts;
    for (const PdfWord& word : line) {
        texts.append(word.text);
    }
    return texts;
}

QString PdfTitle(const QString& path) {
    QProcess pdfinfo;
    pdfinfo.start("pdfinfo", {path});
    pdfinfo.waitForFinished(30000);
    static const QRegularExpression title(R"(^Title:\s+(.*)$)",
                                          QRegularExpression::MultilineOption);
    const auto match = title.match(QString::fromUtf8(pdfinfo.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

CommandResult RunCli(const QStringList& arguments, const QString& workingDirectory,
                     const std::function<void()>& childSetup) {
    QProcess cli;
    cli.setWorkingDirectory(workingDirectory);
    if (childSetup) {
        cli.setChildProcessModifier(childSetup);
    }
    cli.start(QCoreApplication::applicationDirPath() + "/ravelle-cli", arguments);
    cli.waitForFinished(60000);
    return CommandResult{cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1,
                         QString::fromUtf8(cli.readAllStandardOutput()),
                         QString::fromUtf8(cli.readAllStandardError())};
}

} // namespace ravelle::reports::testing
