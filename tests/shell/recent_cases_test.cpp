// The recent-cases list: newest first, no file twice, at most four, kept in its own file, and a
// list that cannot be read or written costing nothing but itself.
#include "shell/recent_cases.h"

#include "temporary_directory.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace ravelle::shell {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::WorkingDirectory;

TEST(RecentCases, NewestFirstEachOnceAtMostFour) {
    const WorkingDirectory folder;
    const RecentCases recent(folder.path() / "recent.txt");
    EXPECT_TRUE(recent.files().empty());
    for (const char* name :
         {"a.ravelle", "b.ravelle", "c.ravelle", "b.ravelle", "d.ravelle", "e.ravelle"}) {
        EXPECT_TRUE(recent.add(name)); // relative to the working directory
    }
    const fs::path at = folder.path();
    EXPECT_EQ(recent.files(), (std::vector<fs::path>{at / "e.ravelle", at / "d.ravelle",
                                                     at / "b.ravelle", at / "c.ravelle"}));
    EXPECT_EQ(ReadBytes(at / "recent.txt"),
              (at / "e.ravelle").string() + "\n" + (at / "d.ravelle").string() + "\n" +
                  (at / "b.ravelle").string() + "\n" + (at / "c.ravelle").string() + "\n");
    EXPECT_TRUE(recent.remove(at / "d.ravelle"));
    EXPECT_EQ(recent.files(),
              (std::vector<fs::path>{at / "e.ravelle", at / "b.ravelle", at / "c.ravelle"}));
}

TEST(RecentCases, AListThatCannotBeKeptCostsOnlyItself) {
    const WorkingDirectory folder;
    // Its file is a folder: nothing to read, nothing written, no failure thrown.
    fs::create_directory(folder.path() / "recent.txt");
    const RecentCases recent(folder.path() / "recent.txt");
    EXPECT_TRUE(recent.files().empty());
    EXPECT_FALSE(recent.add("a.ravelle"));
    // A name that cannot stand on one line is not listed.
    const RecentCases other(folder.path() / "other.txt");
    EXPECT_FALSE(other.add("two\nlines.ravelle"));
    EXPECT_TRUE(other.files().empty());
}

} // namespace
} // namespace ravelle::shell
