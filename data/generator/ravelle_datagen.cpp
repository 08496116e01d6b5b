// Build-time generator of the program's shipped files, from the readable sources in data/:
//   ravelle-datagen lines <source> <output>     text lines ("#" lines skipped) with CR LF ends
//   ravelle-datagen notices <source> <output>   the notice record file (128-byte records)
//   ravelle-datagen logo <output>               the main-menu picture, a 24-bit bitmap
// Exits with status 1 and a message on standard error when a source breaks its rules.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kRecordSize = 128;
constexpr int kMaxPieceLength = kRecordSize - 2;
constexpr std::array<int, 23> kGroupSizes = {1, 1, 1, 1, 1, 6, 6, 14, 7, 6, 10, 9,
                                             5, 1, 2, 1, 8, 1, 1, 1,  1, 1, 1};

std::vector<std::string> SourceLines(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

void GenerateLines(const std::string& source, const std::string& output) {
    std::string bytes;
    for (const std::string& line : SourceLines(source)) {
        if (!line.empty() && line[0] == '#') {
            continue;
        }
        bytes += line + "\r\n";
    }
    WriteFile(output, bytes);
}

// "<CR>" and "<LF>" become the line-break characters.
std::string Expand(const std::string& text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 4, "<CR>") == 0) {
            result += '\r';
            i += 3;
        } else if (text.compare(i, 4, "<LF>") == 0) {
            result += '\n';
            i += 3;
        } else {
            result += text[i];
        }
    }
    return result;
}

void GenerateNotices(const std::string& source, const std::string& output) {
    std::vector<std::vector<std::string>> groups(kGroupSizes.size());
    int current = 0;
    int lineNumber = 0;
    for (const std::string& line : SourceLines(source)) {
        ++lineNumber;
        const std::string where = source + ":" + std::to_string(lineNumber) + ": ";
        if (line.empty() || line[0] == '#') {
            continue;
        }
        if (line.rfind("group ", 0) == 0) {
            std::istringstream words(line.substr(6));
            std::string rest;
            words >> current >> rest;
            if (current < 1 || current > static_cast<int>(kGroupSizes.size()) ||
                !groups[current - 1].empty()) {
                throw std::runtime_error(where + "bad or repeated group number");
            }
            if (rest == "unused") {
                for (int piece = 1; piece <= kGroupSizes[current - 1]; ++piece) {
                    groups[current - 1].push_back("Reserved notice text (group " +
                                                  std::to_string(current) + ", part " +
                                                  std::to_string(piece) + ").");
                }
            } else if (!rest.empty()) {
                throw std::runtime_error(where + "unknown word after the group number");
            }
            continue;
        }
        if (line.rfind("| ", 0) != 0 || current == 0) {
            throw std::runtime_error(where + "expected \"group N\" or \"| text\"");
        }
        const std::string piece = Expand(line.substr(2));
        if (piece.size() > static_cast<std::size_t>(kMaxPieceLength)) {
            throw std::runtime_error(where + "piece longer than 126 characters");
        }
        for (unsigned char c : piece) {
            if (c >= 0x80) {
                throw std::runtime_error(where + "piece is not plain ASCII");
            }
        }
        groups[current - 1].push_back(piece);
    }
    std::string bytes;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (static_cast<int>(groups[g].size()) != kGroupSizes[g]) {
            throw std::runtime_error(source + ": group " + std::to_string(g + 1) + " has " +
                                     std::to_string(groups[g].size()) + " pieces, needs " +
                                     std::to_string(kGroupSizes[g]));
        }
        for (const std::string& piece : groups[g]) {
            std::string record(kRecordSize, '\0');
            record[0] = static_cast<char>(piece.size() & 0xFF);
            record[1] = static_cast<char>(piece.size() >> 8);
            record.replace(2, piece.size(), piece);
            bytes += record;
        }
    }
    WriteFile(output, bytes);
}

struct Colour {
    double r, g, b;
};

Colour Mix(Colour a, Colour b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// The colour of one point of the picture: an eight-petalled flower in the program's dark blue,
// with a golden heart, on a pale ground; coordinates from -1 to 1 across the shorter side.
Colour PointColour(double x, double y) {
    const Colour ground{250, 250, 244};
    const Colour petalInner{70, 90, 200};
    const Colour petalOuter{20, 24, 120};
    const Colour heart{232, 178, 40};
    const Colour heartEdge{170, 110, 20};
    const double radius = std::hypot(x, y);
    const double angle = std::atan2(y, x);
    const double pi = std::acos(-1.0);

    Colour colour = Mix(ground, Colour{232, 236, 248}, std::min(1.0, radius));
    // Petals: a rose curve, eight lobes reaching 0.9, with a second, offset ring behind.
    const double front = 0.9 * std::pow(std::fabs(std::cos(4 * angle)), 0.6);
    const double back = 0.78 * std::pow(std::fabs(std::cos(4 * (angle + pi / 8))), 0.6);
    if (radius < back) {
        colour = Mix(petalInner, petalOuter, radius / 0.78);
        colour = Mix(colour, ground, 0.35);
    }
    if (radius < front) {
        colour = Mix(petalInner, petalOuter, radius / 0.9);
        // A vein along the middle of each petal.
        const double vein = std::fabs(std::sin(4 * angle));
        if (vein < 0.04 && radius > 0.3) {
            colour = Mix(colour, Colour{200, 210, 250}, 0.6);
        }
    }
    if (radius < 0.26) {
        colour = Mix(heart, heartEdge, radius / 0.26);
        // Rings of seeds in the heart.
        if (std::fmod(radius, 0.075) < 0.022) {
            colour = Mix(colour, heartEdge, 0.6);
        }
    }
    return colour;
}

void GenerateLogo(const std::string& output) {
    // 158 x 127 pixels: the picture box of the main menu (2400 x 1935 twips) less its border.
    const int width = 158;
    const int height = 127;
    const int rowSize = (width * 3 + 3) / 4 * 4;
    const std::uint32_t imageSize = static_cast<std::uint32_t>(rowSize * height);
    std::string bytes;
    auto put16 = [&](std::uint32_t v) {
        bytes += static_cast<char>(v & 0xFF);
        bytes += static_cast<char>((v >> 8) & 0xFF);
    };
    auto put32 = [&](std::uint32_t v) {
        put16(v & 0xFFFF);
        put16(v >> 16);
    };
    bytes += "BM";
    put32(14 + 40 + imageSize);
    put32(0);
    put32(14 + 40);
    put32(40);
    put32(width);
    put32(height);
    put16(1);
    put16(24);
    put32(0);
    put32(imageSize);
    put32(3780); // 96 dpi
    put32(3780);
    put32(0);
    put32(0);
    const int samples = 4;
    const double scale = 2.0 / std::min(width, height);
    for (int row = height - 1; row >= 0; --row) { // bottom-up
        std::string line;
        for (int column = 0; column < width; ++column) {
            Colour sum{0, 0, 0};
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    const double x = (column + (sx + 0.5) / samples - width / 2.0) * scale;
                    const double y = (row + (sy + 0.5) / samples - height / 2.0) * scale;
                    const Colour c = PointColour(x / 0.95, y / 0.95);
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
                }
            }
            const double n = samples * samples;
            line += static_cast<char>(std::lround(sum.b / n));
            line += static_cast<char>(std::lround(sum.g / n));
            line += static_cast<char>(std::lround(sum.r / n));
        }
        line.resize(static_cast<std::size_t>(rowSize), '\0');
        bytes += line;
    }
    WriteFile(output, bytes);
}

} // namespace

int main(int argc, char** argv) {
    try {
        const std::vector<std::string> args(argv + 1, argv + argc);
        if (args.size() == 3 && args[0] == "lines") {
            GenerateLines(args[1], args[2]);
        } else if (args.size() == 3 && args[0] == "notices") {
            GenerateNotices(args[1], args[2]);
        } else if (args.size() == 2 && args[0] == "logo") {
            GenerateLogo(args[1]);
        } else {
            std::cerr << "usage: ravelle-datagen lines|notices <source> <output> | logo <output>\n";
            return 1;
        }
    } catch (const std::exception& error) {
        std::cerr << "ravelle-datagen: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
