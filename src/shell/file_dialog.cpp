// The process-wide seam behind ChooseFile.
#include "shell/file_dialog.h"

#include <cstdio>

namespace ravelle::shell {

namespace {
FileChooser* currentChooser = nullptr;
} // namespace

std::optional<std::filesystem::path> ChooseFile(const FileDialogRequest& request) {
    if (currentChooser != nullptr) {
        return currentChooser->choose(request);
    }
    std::fprintf(stderr, "[file dialog \"%s\", no chooser installed] treated as cancelled\n",
                 request.title.c_str());
    return std::nullopt;
}

ScopedFileChooser::ScopedFileChooser(FileChooser& chooser) : previous_(currentChooser) {
    currentChooser = &chooser;
}

ScopedFileChooser::~ScopedFileChooser() {
    currentChooser = previous_;
}

} // namespace ravelle::shell
