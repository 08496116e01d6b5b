// Reading a fuzz input as a small script.
#include "fuzz_input.h"

#include <bit>

namespace ravelle::fuzz {

std::uint8_t FuzzInput::byte() {
    return at_ < bytes_.size() ? bytes_[at_++] : 0;
}

std::size_t FuzzInput::choice(std::size_t count) {
    if (count <= 1) {
        return 0;
    }
    return static_cast<std::size_t>(between(0, static_cast<std::int64_t>(count) - 1));
}

std::int64_t FuzzInput::between(std::int64_t lowest, std::int64_t highest) {
    if (highest <= lowest) {
        return lowest;
    }
    const std::uint64_t span =
        static_cast<std::uint64_t>(highest) - static_cast<std::uint64_t>(lowest);
    std::uint64_t value = 0;
    for (std::uint64_t covered = 0; covered < span; covered = (covered << 8) | 0xff) {
        value = (value << 8) | byte();
    }
    const std::uint64_t offset = span == UINT64_MAX ? value : value % (span + 1);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(lowest) + offset);
}

double FuzzInput::anyDouble() {
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) {
        bits = (bits << 8) | byte();
    }
    return std::bit_cast<double>(bits);
}

std::string FuzzInput::textUntil(char end) {
    std::string text;
    while (at_ < bytes_.size()) {
        const char c = static_cast<char>(bytes_[at_++]);
        if (c == end) {
            break;
        }
        text += c;
    }
    return text;
}

std::string FuzzInput::rest() {
    std::string text(reinterpret_cast<const char*>(bytes_.data()) + at_, bytes_.size() - at_);
    at_ = bytes_.size();
    return text;
}

} // namespace ravelle::fuzz
