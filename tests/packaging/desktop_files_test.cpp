// The desktop entry and the AppStream metainfo pass the validators the desktops use.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

struct Result {
    int status = -1;
    std::string output;
};

Result RunCommand(const std::string& command) {
    Result result;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    std::array<char, 4096> buffer{};
    while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
        result.output.append(buffer.data(), n);
    }
    result.status = ::pclose(pipe);
    return result;
}

TEST(DesktopFiles, TheDesktopEntryIsValid) {
    const Result result = RunCommand("desktop-file-validate " RAVELLE_DESKTOP_ENTRY);
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(result.output, "");
}

TEST(DesktopFiles, TheMetainfoIsValid) {
    const Result result = RunCommand("appstreamcli validate --no-net " RAVELLE_METAINFO);
    EXPECT_EQ(result.status, 0) << result.output;
}

} // namespace
