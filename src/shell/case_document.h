// A calculator screen's case as a document: the file it was opened from or saved to, whether the
// screen holds changes since then, the window title that shows both, the File menu's "Open
// Case..." (Ctrl+O), "Save Case" (Ctrl+S), "Save Case As..." and recent cases, and the
// Save / Discard / Cancel question before unsaved changes would be lost. What a case holds, and
// how it is written and read, is the screen's business (its hooks); this is the same for every
// screen.
#pragma once

#include <QObject>
#include <QString>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QMainWindow;
class QMenu;

namespace ravelle::shell {

class RecentCases;

// What became of a case file the screen was asked to open.
enum class CaseOpening {
    Opened,    // the screen now shows the case
    HandedOn,  // a case of another kind, opened on its own screen
    NotOpened, // refused (the screen said why) or kept back by the user: the screen is as it was
};

// What the document needs from its screen.
struct CaseDocumentHooks {
    // Writes the screen's case to `file`; false after telling the user why it could not.
    std::function<bool(const std::filesystem::path& file)> save;
    // Reads `file` and shows it; before replacing the screen's entries it asks
    // CaseDocument::settleUnsavedChanges().
    std::function<CaseOpening(const std::filesystem::path& file)> open;
    // The screen's entries and case description as they stand: a change of it is a change of
    // the case.
    std::function<std::string()> snapshot;
};

class CaseDocument : public QObject {
    Q_OBJECT
public:
    // `caption` is the window's own caption; the title adds the case's file name to it.
    CaseDocument(QMainWindow& window, QString caption, RecentCases& recent,
                 CaseDocumentHooks hooks);

    // Adds "Open Case...", "Save Case", "Save Case As...", the recent cases and a separator to
    // `file`, before `before`.
    void addFileItems(QMenu* file, QAction* before);
    QAction* openItem() const { return open_; }
    QAction* saveItem() const { return save_; }
    QAction* saveAsItem() const { return saveAs_; }
    // The recent cases' items as the File menu shows them now ("&1 /cases/smith.ravelle").
    std::vector<QAction*> recentItems() const { return recentItems_; }

    // The case's file; none for a case never saved.
    const std::optional<std::filesystem::path>& file() const { return file_; }
    // The screen's entries differ from the case as opened, saved or started.
    bool modified() const;

    // "Save Case": to the case's file, or as "Save Case As..." when it has none. True when saved.
    bool Save();
    // "Save Case As...": a file chosen in the save dialog. True when saved.
    bool SaveAs();
    // "Open Case...": a file chosen in the open dialog.
    void Open();
    // Opens `file` (a recent case, or one handed on by another screen).
    void OpenFile(const std::filesystem::path& file);

    // A new case: no file, and the screen as it stands is its unchanged state.
    void StartNewCase();

    // When the screen holds unsaved changes, asks "Save / Discard / Cancel": Save saves (true
    // when saved), Discard answers true, Cancel false. Without changes: true, nothing asked.
    bool settleUnsavedChanges();

    // The window title: the caption alone for an untouched new case, else the file's name (or
    // "Untitled") with "*" while there are unsaved changes, " - ", the caption.
    QString title() const;
    // Sets the title anew; the screen calls it whenever its entries may have changed.
    void refreshTitle();

private:
    bool saveTo(const std::filesystem::path& file);
    void fillRecentItems();
    std::filesystem::path dialogFolder() const;

    QMainWindow& window_;
    QString caption_;
    RecentCases& recent_;
    CaseDocumentHooks hooks_;
    std::optional<std::filesystem::path> file_;
    std::string savedSnapshot_;

    QMenu* fileMenu_ = nullptr;
    QAction* open_ = nullptr;
    QAction* save_ = nullptr;
    QAction* saveAs_ = nullptr;
    QAction* recentEnd_ = nullptr; // the separator after the recent cases
    std::vector<QAction*> recentItems_;
};

// The file dialogs' filter and suffix of case files.
inline constexpr const char* kCaseFileFilter = "Ravelle cases (*.ravelle)";
inline constexpr const char* kCaseFileSuffix = "ravelle";

} // namespace ravelle::shell
