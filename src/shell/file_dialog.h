// The file dialogs behind a seam: the desktop installs the real modal dialog (toolkit.h), tests
// install a scripted choice (testing/scripted_file_dialogs.h). No Qt here.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace ravelle::shell {

// One file dialog as its caller asks for it.
struct FileDialogRequest {
    enum class Purpose { Open, Save };
    Purpose purpose = Purpose::Open;
    std::string title;                // the dialog's caption, "Open Case"
    std::filesystem::path suggestion; // the folder, or the file, the dialog starts at
    std::string filter;               // "Ravelle cases (*.ravelle)"
    std::string defaultSuffix;        // added to a saved name typed without one ("ravelle")
};

// Whoever picks a file: the desktop's modal dialog or a test's script.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    // Shows the dialog and returns the chosen file, or nothing when the user cancelled. A Save
    // dialog has already asked before choosing a file that exists.
    virtual std::optional<std::filesystem::path> choose(const FileDialogRequest& request) = 0;
};

// Shows a file dialog modally. Nothing when cancelled, or when no chooser is installed.
std::optional<std::filesystem::path> ChooseFile(const FileDialogRequest& request);

// Installs `chooser` for its lifetime and puts the previous one back when it ends.
class ScopedFileChooser {
public:
    explicit ScopedFileChooser(FileChooser& chooser);
    ~ScopedFileChooser();
    ScopedFileChooser(const ScopedFileChooser&) = delete;
    ScopedFileChooser& operator=(const ScopedFileChooser&) = delete;

private:
    FileChooser* previous_;
};

} // namespace ravelle::shell
