// The manual pages, kept as text in packaging/man, say what the programs' --help says: every line
// of each --help appears in its page, and every option the page lists is one --help lists.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The words of a line joined by single spaces: the page wraps and indents as man pages do.
std::string Normalised(const std::string& line) {
    std::istringstream words(line);
    std::string word;
    std::string joined;
    while (words >> word) {
        joined += joined.empty() ? word : " " + word;
    }
    return joined;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string Output(const std::string& command) {
    std::string text;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return text;
    }
    std::array<char, 4096> buffer{};
    while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
        text.append(buffer.data(), n);
    }
    ::pclose(pipe);
    return text;
}

std::string FileText(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Page {
    const char* source;
    std::vector<std::string> helpCommands;
};

const Page kPages[] = {
    {"ravelle.1.txt", {RAVELLE_PATH " --help"}},
    {"ravelle-cli.1.txt",
     {RAVELLE_CLI_PATH " --help", RAVELLE_CLI_PATH " apr --help", RAVELLE_CLI_PATH " rule78 --help",
      RAVELLE_CLI_PATH " irregular --help", RAVELLE_CLI_PATH " batch --help",
      RAVELLE_CLI_PATH " schedule --help", RAVELLE_CLI_PATH " print --help",
      RAVELLE_CLI_PATH " print rule78 --help", RAVELLE_CLI_PATH " print irregular --help"}},
};

TEST(ManPages, EveryHelpLineIsInItsPageAndEveryOptionOfThePageInAHelp) {
    for (const Page& page : kPages) {
        SCOPED_TRACE(page.source);
        const std::string path = std::string(RAVELLE_MAN_SOURCES) + "/" + page.source;
        const std::vector<std::string> pageLines = Lines(FileText(path));
        ASSERT_FALSE(pageLines.empty()) << path;
        std::set<std::string> pageSet;
        for (const std::string& line : pageLines) {
            pageSet.insert(Normalised(line));
        }

        std::set<std::string> helpSet;
        for (const std::string& command : page.helpCommands) {
            const std::string help = Output(command + " 2>&1");
            ASSERT_FALSE(help.empty()) << command;
            for (const std::string& line : Lines(help)) {
                const std::string words = Normalised(line);
                if (words.empty()) {
                    continue;
                }
                helpSet.insert(words);
                EXPECT_TRUE(pageSet.count(words) == 1)
                    << path << " lacks this line of `" << command << "`:\n  " << line;
            }
        }
        for (const std::string& line : pageLines) {
            const std::string words = Normalised(line);
            if (words.rfind('-', 0) == 0) {
                EXPECT_TRUE(helpSet.count(words) == 1)
                    << path << " lists an option no --help lists:\n  " << line;
            }
        }
    }
}

TEST(ManPages, NoLineStartsWithARoffControlCharacter) {
    // txt2man passes such a line on as a roff request, and the line vanishes from the page.
    for (const Page& page : kPages) {
        const std::string path = std::string(RAVELLE_MAN_SOURCES) + "/" + page.source;
        for (const std::string& line : Lines(FileText(path))) {
            const std::string words = Normalised(line);
            EXPECT_FALSE(!words.empty() && (words[0] == '.' || words[0] == '\''))
                << path << ":\n  " << line;
        }
    }
}

} // namespace
