// A file of this process's own for readers that take a path: each input is written to it before
// the reader runs. It lives in a folder made once per process under the temporary directory
// (/dev/shm when there is one, so the writes cost no disk), removed when the process ends.
#pragma once

#include <filesystem>
#include <string_view>

namespace ravelle::fuzz {

// The scratch folder of this process.
const std::filesystem::path& ScratchFolder();

// Writes `contents` to `name` in the scratch folder and returns its path.
std::filesystem::path WriteScratchFile(std::string_view name, std::string_view contents);

} // namespace ravelle::fuzz
