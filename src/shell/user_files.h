// Where the program keeps the small files that belong to its user (the recent-cases list).
#pragma once

#include <filesystem>

namespace ravelle::shell {

// The folder of the user's own files: for now the folder of the settings file "quenres.res",
// which is the working directory that start-up makes the program's own directory.
std::filesystem::path userFilesFolder();

} // namespace ravelle::shell
