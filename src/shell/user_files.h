// Where the program's files live. A portable copy (the build tree, a copied folder: its data files
// stand beside the binary) keeps everything beside the binary. An installed copy (no data files in
// its bin folder, a share/ravelle folder beside it) reads its notice texts and picture from
// ../share/ravelle, found from the binary so that a moved or unpacked tree still works, and keeps
// each user's own files (settings, start-up probe, recent cases) in the XDG config folder
// "ravelle/", made on first start from the installed defaults. The single-copy lock goes to the
// user's runtime folder either way.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace ravelle::shell {

// An environment variable by name; nothing when it is not set. The running process's environment
// in the program, a table in tests.
using Environment = std::function<std::optional<std::string>(const std::string& name)>;
Environment ProcessEnvironment();

struct ProgramFolders {
    // Settings, start-up probe and recent cases; start-up makes it the working directory.
    std::filesystem::path userFiles;
    // Notice texts and the main-menu picture; for an installed copy, also the defaults that
    // SeedUserFiles copies into userFiles.
    std::filesystem::path sharedData;
    bool installed = false;
};

// The data files a portable copy keeps beside its binary and an installed copy in share/ravelle.
inline constexpr const char* kDataFileNames[] = {"quenres.res", "QuenChk.res", "Quenems.res",
                                                 "corvathlogo.bmp"};
// The files each user of an installed copy gets a copy of: the settings and the start-up probe.
inline constexpr const char* kUserFileNames[] = {"quenres.res", "QuenChk.res"};

// The folders of a copy whose binary is in `binaryDirectory`. Portable when any data file stands
// beside the binary, or when there is no ../share/ravelle folder (start-up then reports the files
// missing beside the binary, as a portable copy always has).
ProgramFolders FoldersFor(const std::filesystem::path& binaryDirectory,
                          const Environment& environment);

// The user's XDG config folder: $XDG_CONFIG_HOME when it is an absolute path, else
// $HOME/.config, else .config in the home folder of the user's account. Throws Failure 76 (path
// not found) when no home folder is known.
std::filesystem::path XdgConfigFolder(const Environment& environment);

// The folder that holds the running program's binary.
std::filesystem::path RunningBinaryDirectory();
// FoldersFor the running binary and the process's environment.
ProgramFolders ProgramFoldersOfThisRun();

// Where per-user files live: the folder beside the binary when portable, else the XDG config
// folder "ravelle/".
std::filesystem::path userFilesFolder();

// For an installed copy: makes folders.userFiles and copies each of kUserFileNames that is missing
// there from folders.sharedData. Nothing for a portable copy. Throws Failure, the folder or file
// named in its description, when a folder cannot be made or a file cannot be copied.
void SeedUserFiles(const ProgramFolders& folders);

// The folder for this user's runtime files (the single-copy lock): $XDG_RUNTIME_DIR when it is a
// folder that this user owns and only this user may enter, as a desktop session makes it;
// otherwise a folder of that kind made in the temporary folder (from $TMPDIR, else /tmp),
// "ravelle-runtime-<uid>". Nothing when no such folder can be had.
std::optional<std::filesystem::path> RuntimeFolder(const Environment& environment);

// Points XDG_RUNTIME_DIR at RuntimeFolder when the variable names no such folder (a session
// started without one, such as su, runuser or a service), so that Qt, started after this, finds
// one without warning about it. Call it before the QApplication is made.
void UsePrivateRuntimeFolderWhenNeeded();

} // namespace ravelle::shell
