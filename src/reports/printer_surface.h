// The printer surface: positioned text in twips on the current printer, and the printer settings
// the print runs and reports use. Every report draws through this interface only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ravelle {
class Failure;
}

namespace ravelle::reports {

// The four kinds of printing failure that callers tell apart (Failure::number decides).
enum class PrintFailureKind {
    NotSupported, // 483: the printer lacks the feature; callers go on with their next step
    InvalidCall,  // 5
    Cancelled,    // 32755: the user cancelled; no message
    Other,        // anything else: notice 40 "Printing problem"
};

PrintFailureKind KindOf(const Failure& failure);

enum class Orientation : std::int16_t { Portrait = 1, Landscape = 2 };
enum class PaperSize : std::int16_t { Letter = 1 };
enum class PaperBin : std::int16_t { Upper = 1, Lower = 2, Middle = 3, ManualFeed = 4 };

// Every operation below may throw ravelle::Failure of one of the kinds above. Positions are twips
// from the top-left corner of the printable area; a document begins with the first output and
// ends with endDocument().
class PrinterSurface {
public:
    virtual ~PrinterSurface() = default;

    // The current printer's device name.
    virtual std::string deviceName() const = 0;

    virtual void setCopies(int copies) = 0;
    // The only scale the reports use: twips.
    virtual void setScaleTwips() = 0;
    virtual void setOrientation(Orientation orientation) = 0;
    virtual void setPaperSize(PaperSize size) = 0;
    // Fails as not supported when the current printer has no such tray.
    virtual void setPaperBin(PaperBin bin) = 0;

    // Apply to text printed afterwards.
    virtual void setFontName(const std::string& name) = 0;
    virtual void setFontSize(double points) = 0;
    virtual void setBold(bool bold) = 0;

    // The top-left corner of the next text.
    virtual float currentX() const = 0;
    virtual float currentY() const = 0;
    virtual void setCurrentX(float x) = 0;
    virtual void setCurrentY(float y) = 0;

    // The width of `text` in twips in the current font.
    virtual float textWidth(std::string_view text) = 0;

    // Draws `text` at the current position; CurrentX advances by its width, CurrentY stays.
    virtual void print(std::string_view text) = 0;

    // The next text starts at column n: x = (n - 1) times the average character width of the
    // current font. A column left of the current position leaves the position where it is, so
    // that text never runs back over text already on the line.
    virtual void column(int n) = 0;

    // CurrentX becomes 0 and CurrentY grows by one line height of the current font.
    virtual void endLine() = 0;

    // The line height of the current font: how far endLine moves down, and how far a line of
    // text reaches below its top.
    virtual float lineHeight() = 0;

    // Height of the printable area in twips; 0 for none. No line reaches below it: a line that
    // would is continued on a new page, two lines from its top, and a report that keeps blocks
    // of lines together asks for this height before it begins a block.
    virtual float printableHeight() = 0;

    // Finishes the page; output goes on a fresh page from (0, 0).
    virtual void newPage() = 0;

    // Finishes the job and hands it to the printer. Without any output it does nothing.
    virtual void endDocument() = 0;

    // Drops a document begun but not ended, when it cannot be completed.
    virtual void abandonDocument() = 0;

    // The system's own printer set-up dialog. Throws the cancelled failure when the user
    // cancels it.
    virtual void showSetupDialog() = 0;

    // True when the current printer writes a file (the built-in PDF printer); the file must be
    // named with setOutputFile before the document begins.
    virtual bool printsToFile() const = 0;
    virtual void setOutputFile(const std::string& path) = 0;

    // The title of the next document: the title of a PDF file, the name of a print job.
    virtual void setDocumentTitle(const std::string& title) = 0;

    // Prints an integer as a blank (a minus sign when negative), the digits and a blank.
    void printNumber(long value);
};

} // namespace ravelle::reports
