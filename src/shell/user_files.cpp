// The portable and installed layouts, the XDG config and runtime folders, and the first start's
// copies of the installed defaults.
#include "shell/user_files.h"

#include "common/failure.h"
#include "shell/text_file.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace ravelle::shell {

namespace fs = std::filesystem;

namespace {

// `failure` with the file or folder it concerns put before its description.
Failure ConcerningPath(const Failure& failure, const fs::path& path) {
    return Failure(failure.number(), "\"" + path.string() + "\": " + failure.description());
}

bool IsAbsoluteSetting(const std::optional<std::string>& value) {
    return value && !value->empty() && fs::path(*value).is_absolute();
}

std::optional<fs::path> AccountHomeFolder() {
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || found->pw_dir == nullptr || found->pw_dir[0] != '/') {
        return std::nullopt;
    }
    return fs::path(found->pw_dir);
}

// A folder this user owns that no one else may enter, as the runtime folder must be.
bool IsPrivateFolder(const fs::path& folder, bool followLinks) {
    struct stat status {};
    const int got =
        followLinks ? ::stat(folder.c_str(), &status) : ::lstat(folder.c_str(), &status);
    return got == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::getuid() &&
           (status.st_mode & 07777) == 0700;
}

// Makes (or takes over) `folder` as a private folder of this user's; false when it is someone
// else's, a link, or cannot be made.
bool MakePrivateFolder(const fs::path& folder) {
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        return false;
    }
    struct stat status {};
    if (::lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) ||
        status.st_uid != ::getuid()) {
        return false;
    }
    if ((status.st_mode & 07777) != 0700 && ::chmod(folder.c_str(), 0700) != 0) {
        return false;
    }
    return IsPrivateFolder(folder, false);
}

} // namespace

Environment ProcessEnvironment() {
    return [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        if (value == nullptr) {
            return std::nullopt;
        }
        return std::string(value);
    };
}

fs::path XdgConfigFolder(const Environment& environment) {
    if (const auto configHome = environment("XDG_CONFIG_HOME"); IsAbsoluteSetting(configHome)) {
        return fs::path(*configHome);
    }
    if (const auto home = environment("HOME"); IsAbsoluteSetting(home)) {
        return fs::path(*home) / ".config";
    }
    if (const auto home = AccountHomeFolder()) {
        return *home / ".config";
    }
    throw Failure(failure::pathNotFound().number(),
                  "No home folder for the settings: " + failure::pathNotFound().description());
}

ProgramFolders FoldersFor(const fs::path& binaryDirectory, const Environment& environment) {
    const ProgramFolders portable{
        .userFiles = binaryDirectory, .sharedData = binaryDirectory, .installed = false};
    std::error_code error;
    for (const char* name : kDataFileNames) {
        if (fs::exists(fs::symlink_status(binaryDirectory / name, error))) {
            return portable;
        }
    }
    const fs::path shared = (binaryDirectory / ".." / "share" / "ravelle").lexically_normal();
    if (!fs::is_directory(shared, error)) {
        return portable;
    }
    return {.userFiles = XdgConfigFolder(environment) / "ravelle",
            .sharedData = shared,
            .installed = true};
}

fs::path RunningBinaryDirectory() {
    std::error_code error;
    const fs::path binary = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        return fs::current_path();
    }
    return binary.parent_path();
}

ProgramFolders ProgramFoldersOfThisRun() {
    return FoldersFor(RunningBinaryDirectory(), ProcessEnvironment());
}

fs::path userFilesFolder() {
    return ProgramFoldersOfThisRun().userFiles;
}

void SeedUserFiles(const ProgramFolders& folders) {
    if (!folders.installed) {
        return;
    }
    std::error_code error;
    fs::create_directories(folders.userFiles, error);
    if (error) {
        throw ConcerningPath(FailureFromErrno(error.value()), folders.userFiles);
    }
    for (const char* name : kUserFileNames) {
        const fs::path target = folders.userFiles / name;
        if (fs::exists(fs::symlink_status(target, error))) {
            continue;
        }
        const fs::path source = folders.sharedData / name;
        std::string contents;
        try {
            contents = ReadWholeFile(source);
        } catch (const Failure& failure) {
            throw ConcerningPath(failure, source);
        }
        try {
            ReplaceFile(target, contents);
        } catch (const Failure& failure) {
            throw ConcerningPath(failure, target);
        }
    }
}

std::optional<fs::path> RuntimeFolder(const Environment& environment) {
    if (const auto runtime = environment("XDG_RUNTIME_DIR");
        IsAbsoluteSetting(runtime) && IsPrivateFolder(*runtime, true)) {
        return fs::path(*runtime);
    }
    const auto temporary = environment("TMPDIR");
    const fs::path base = IsAbsoluteSetting(temporary) ? fs::path(*temporary) : fs::path("/tmp");
    const fs::path folder = base / ("ravelle-runtime-" + std::to_string(::getuid()));
    if (MakePrivateFolder(folder)) {
        return folder;
    }
    return std::nullopt;
}

void UsePrivateRuntimeFolderWhenNeeded() {
    const Environment environment = ProcessEnvironment();
    const auto folder = RuntimeFolder(environment);
    if (folder && environment("XDG_RUNTIME_DIR") != folder->string()) {
        ::setenv("XDG_RUNTIME_DIR", folder->c_str(), 1);
    }
}

} // namespace ravelle::shell
