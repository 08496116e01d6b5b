// The folder of the user's own files.
#include "shell/user_files.h"

namespace ravelle::shell {

std::filesystem::path userFilesFolder() {
    return std::filesystem::current_path();
}

} // namespace ravelle::shell
