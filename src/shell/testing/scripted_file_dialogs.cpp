// Scripted file dialogs for tests.
#include "shell/testing/scripted_file_dialogs.h"

namespace ravelle::shell::testing {

ScriptedFileDialogs::ScriptedFileDialogs() : installed_(*this) {}

ScriptedFileDialogs::~ScriptedFileDialogs() = default;

void ScriptedFileDialogs::chooseNext(std::optional<std::filesystem::path> file) {
    queued_.push_back(std::move(file));
}

std::optional<std::filesystem::path> ScriptedFileDialogs::choose(const FileDialogRequest& request) {
    shown_.push_back(request);
    if (queued_.empty()) {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> file = std::move(queued_.front());
    queued_.pop_front();
    return file;
}

} // namespace ravelle::shell::testing
