// Where the program's files live: the portable and installed layouts, the XDG config folder, the
// first start's copies of the installed defaults, and the private runtime folder.
#include "common/failure.h"
#include "shell/user_files.h"
#include "temporary_directory.h"

#include <gtest/gtest.h>

#include <map>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace ravelle::shell {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::WriteBytes;

Environment TableEnvironment(std::map<std::string, std::string> table) {
    return [table = std::move(table)](const std::string& name) -> std::optional<std::string> {
        const auto found = table.find(name);
        if (found == table.end()) {
            return std::nullopt;
        }
        return found->second;
    };
}

unsigned ModeOf(const fs::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

class UserFilesTest : public ::testing::Test {
protected:
    // A tree <root>/<prefix>/bin with, when `installed`, <root>/<prefix>/share/ravelle holding
    // the data files; `beside` lists data files put beside the binary.
    fs::path MakeTree(const std::string& prefix, bool installed,
                      const std::vector<std::string>& beside = {}) {
        const fs::path bin = directory_.path() / prefix / "bin";
        fs::create_directories(bin);
        if (installed) {
            const fs::path shared = directory_.path() / prefix / "share" / "ravelle";
            fs::create_directories(shared);
            for (const char* name : kDataFileNames) {
                WriteBytes(shared / name, std::string("installed ") + name);
            }
        }
        for (const std::string& name : beside) {
            WriteBytes(bin / name, "beside");
        }
        return bin;
    }

    testing::WorkingDirectory directory_;
};

TEST_F(UserFilesTest, PortableBesideItsDataFilesInstalledOtherwise) {
    const fs::path home = directory_.path() / "home";
    const Environment homeOnly = TableEnvironment({{"HOME", home.string()}});
    struct Case {
        const char* name;
        fs::path bin;
        Environment environment;
        bool installed;
        fs::path userFiles;
    };
    const Case cases[] = {
        {"build tree: data files beside the binary",
         MakeTree("build", false, {"quenres.res", "QuenChk.res", "Quenems.res", "corvathlogo.bmp"}),
         homeOnly, false, directory_.path() / "build" / "bin"},
        {"a copied folder holding only the settings", MakeTree("copy", true, {"quenres.res"}),
         homeOnly, false, directory_.path() / "copy" / "bin"},
        {"installed: XDG_CONFIG_HOME", MakeTree("usr", true),
         TableEnvironment({{"HOME", home.string()}, {"XDG_CONFIG_HOME", "/config/of/ann"}}), true,
         "/config/of/ann/ravelle"},
        {"installed: no XDG_CONFIG_HOME", MakeTree("usr", true), homeOnly, true,
         home / ".config" / "ravelle"},
        {"installed: a relative XDG_CONFIG_HOME is ignored", MakeTree("usr", true),
         TableEnvironment({{"HOME", home.string()}, {"XDG_CONFIG_HOME", "config"}}), true,
         home / ".config" / "ravelle"},
        {"installed tree moved elsewhere", MakeTree("opt/unpacked/usr", true), homeOnly, true,
         home / ".config" / "ravelle"},
        {"neither: a lone binary stays portable", MakeTree("lone", false), homeOnly, false,
         directory_.path() / "lone" / "bin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramFolders folders = FoldersFor(c.bin, c.environment);
        EXPECT_EQ(folders.installed, c.installed);
        EXPECT_EQ(folders.userFiles, c.userFiles);
        const fs::path shared = c.installed ? (c.bin.parent_path() / "share" / "ravelle") : c.bin;
        EXPECT_EQ(folders.sharedData, shared);
    }
}

TEST_F(UserFilesTest, TheTestsRunPortableInTheBuildTree) {
    // The test binaries stand beside the build's data files, as the program does.
    EXPECT_EQ(userFilesFolder(), RunningBinaryDirectory());
    EXPECT_TRUE(fs::exists(userFilesFolder() / "quenres.res"));
}

TEST_F(UserFilesTest, FirstStartCopiesTheMissingUserFilesAndKeepsTheOthers) {
    const fs::path bin = MakeTree("usr", true);
    const fs::path home = directory_.path() / "home";
    const ProgramFolders folders = FoldersFor(bin, TableEnvironment({{"HOME", home.string()}}));
    ASSERT_TRUE(folders.installed);

    SeedUserFiles(folders);
    EXPECT_EQ(ReadBytes(folders.userFiles / "quenres.res"), "installed quenres.res");
    EXPECT_EQ(ReadBytes(folders.userFiles / "QuenChk.res"), "installed QuenChk.res");
    // The notice texts and the picture stay shared.
    EXPECT_FALSE(fs::exists(folders.userFiles / "Quenems.res"));
    EXPECT_FALSE(fs::exists(folders.userFiles / "corvathlogo.bmp"));

    // A later start keeps the user's own settings and only puts back what is missing.
    WriteBytes(folders.userFiles / "quenres.res", "the user's own");
    fs::remove(folders.userFiles / "QuenChk.res");
    SeedUserFiles(folders);
    EXPECT_EQ(ReadBytes(folders.userFiles / "quenres.res"), "the user's own");
    EXPECT_EQ(ReadBytes(folders.userFiles / "QuenChk.res"), "installed QuenChk.res");
}

TEST_F(UserFilesTest, SeedingFailuresNameTheFileOrFolder) {
    const fs::path bin = MakeTree("usr", true);
    const fs::path home = directory_.path() / "home";
    const ProgramFolders folders = FoldersFor(bin, TableEnvironment({{"HOME", home.string()}}));

    fs::remove(folders.sharedData / "QuenChk.res");
    try {
        SeedUserFiles(folders);
        ADD_FAILURE() << "a missing default must stop the first start";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.number(), 53);
        EXPECT_EQ(failure.description(),
                  "\"" + (folders.sharedData / "QuenChk.res").string() + "\": File not found");
    }

    // A file where the config folder should be.
    const ProgramFolders blocked{.userFiles = directory_.path() / "blocked" / "ravelle",
                                 .sharedData = folders.sharedData,
                                 .installed = true};
    WriteBytes(directory_.path() / "blocked", "a file");
    try {
        SeedUserFiles(blocked);
        ADD_FAILURE() << "no folder can be made under a file";
    } catch (const Failure& failure) {
        EXPECT_NE(failure.description().find("\"" + blocked.userFiles.string() + "\": "),
                  std::string::npos)
            << failure.description();
    }

    // A portable copy touches nothing.
    const ProgramFolders portable{.userFiles = directory_.path() / "nowhere",
                                  .sharedData = directory_.path() / "nowhere",
                                  .installed = false};
    SeedUserFiles(portable);
    EXPECT_FALSE(fs::exists(portable.userFiles));
}

TEST_F(UserFilesTest, RuntimeFolderIsTheSessionsOrAPrivateOneMadeInTheTemporaryFolder) {
    const fs::path session = directory_.path() / "run-user";
    fs::create_directory(session);
    ::chmod(session.c_str(), 0700);
    const fs::path temporary = directory_.path() / "tmp";
    fs::create_directory(temporary);
    const fs::path fallback = temporary / ("ravelle-runtime-" + std::to_string(::getuid()));

    EXPECT_EQ(RuntimeFolder(TableEnvironment(
                  {{"XDG_RUNTIME_DIR", session.string()}, {"TMPDIR", temporary.string()}})),
              session);
    EXPECT_FALSE(fs::exists(fallback));

    // None given, or one that others may enter: a private folder in the temporary folder.
    ::chmod(session.c_str(), 0755);
    for (const auto& environment :
         {TableEnvironment({{"TMPDIR", temporary.string()}}),
          TableEnvironment({{"XDG_RUNTIME_DIR", session.string()}, {"TMPDIR", temporary.string()}}),
          TableEnvironment({{"XDG_RUNTIME_DIR", "relative"}, {"TMPDIR", temporary.string()}})}) {
        EXPECT_EQ(RuntimeFolder(environment), fallback);
        EXPECT_EQ(ModeOf(fallback), 0700u);
    }

    // One of this user's left open to others is closed again; a link in its place is refused.
    ::chmod(fallback.c_str(), 0777);
    EXPECT_EQ(RuntimeFolder(TableEnvironment({{"TMPDIR", temporary.string()}})), fallback);
    EXPECT_EQ(ModeOf(fallback), 0700u);
    fs::remove(fallback);
    fs::create_directory_symlink(session, fallback);
    EXPECT_EQ(RuntimeFolder(TableEnvironment({{"TMPDIR", temporary.string()}})), std::nullopt);
}

} // namespace
} // namespace ravelle::shell
