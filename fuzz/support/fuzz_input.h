// Reading a fuzz input as a small script: choices, numbers and texts taken from the front of the
// bytes. When the bytes run out every read gives its smallest value, so every input is a script.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace ravelle::fuzz {

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : bytes_(data, size) {}

    bool empty() const { return at_ >= bytes_.size(); }

    std::uint8_t byte();
    bool flag() { return (byte() & 1) != 0; }
    // A number from 0 to count - 1 (count at least 1).
    std::size_t choice(std::size_t count);
    // A whole number from `lowest` to `highest`, from as many bytes as the span needs.
    std::int64_t between(std::int64_t lowest, std::int64_t highest);
    // Eight bytes as a double, any bit pattern (NaN and infinities included).
    double anyDouble();
    // The bytes up to the next `end` byte (which is passed over), or all that is left.
    std::string textUntil(char end = '\n');
    // Everything not read yet.
    std::string rest();

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

} // namespace ravelle::fuzz
