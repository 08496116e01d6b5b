// Test support: a scripted answer to every file dialog, so that no test blocks on a modal
// dialog. No Qt; link ravelle_shell_testing.
//
//   ravelle::shell::testing::ScriptedFileDialogs dialogs;   // installed until it goes out of scope
//   dialogs.chooseNext(directory / "smith.ravelle");        // the next dialog picks this file
//   ... run the code under test ...
//   QCOMPARE(dialogs.shown().size(), 1u);
#pragma once

#include "shell/file_dialog.h"

#include <deque>
#include <vector>

namespace ravelle::shell::testing {

// Records every dialog and answers from a queue; with the queue empty, the dialog is cancelled.
class ScriptedFileDialogs : public FileChooser {
public:
    ScriptedFileDialogs();
    ~ScriptedFileDialogs() override;

    // Queues the file the next dialog picks; nothing: the next dialog is cancelled.
    void chooseNext(std::optional<std::filesystem::path> file);

    std::optional<std::filesystem::path> choose(const FileDialogRequest& request) override;

    // Every dialog shown since construction, in order.
    const std::vector<FileDialogRequest>& shown() const { return shown_; }

private:
    std::deque<std::optional<std::filesystem::path>> queued_;
    std::vector<FileDialogRequest> shown_;
    ScopedFileChooser installed_;
};

} // namespace ravelle::shell::testing
