// Display patterns.
#include "common/display_format.h"

#include "common/number_reading.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ravelle {
namespace {

struct NumericPattern {
    std::string prefix;
    std::string suffix;
    int minIntegerDigits = 0;
    bool grouped = false;
    bool hasPoint = false;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool percent = false;
};

bool isTextPattern(std::string_view pattern) {
    return !pattern.empty() &&
           std::all_of(pattern.begin(), pattern.end(), [](char c) { return c == '@'; });
}

NumericPattern parsePattern(std::string_view pattern) {
    enum class Region { Prefix, Integer, Decimals, Suffix };
    NumericPattern parsed;
    Region region = Region::Prefix;
    for (char c : pattern) {
        switch (c) {
        case '#':
        case '0':
            if (region == Region::Prefix || region == Region::Integer) {
                region = Region::Integer;
                if (c == '0') {
                    ++parsed.minIntegerDigits;
                }
            } else if (region == Region::Decimals) {
                ++parsed.maxDecimals;
                if (c == '0') {
                    parsed.minDecimals = parsed.maxDecimals;
                }
            }
            break;
        case ',':
            if (region == Region::Integer) {
                parsed.grouped = true;
            }
            break;
        case '.':
            if (region == Region::Prefix || region == Region::Integer) {
                parsed.hasPoint = true;
                region = Region::Decimals;
            } else {
                parsed.suffix += c;
            }
            break;
        case '%':
            parsed.percent = true;
            [[fallthrough]];
        default:
            if (region == Region::Prefix) {
                parsed.prefix += c;
            } else {
                region = Region::Suffix;
                parsed.suffix += c;
            }
            break;
        }
    }
    return parsed;
}

// The magnitude as decimal digits to 15 significant digits: integer part and fraction part.
void decimalDigits(double magnitude, std::string& integerDigits, std::string& fractionDigits) {
    integerDigits.clear();
    fractionDigits.clear();
    if (magnitude == 0.0) {
        return;
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", magnitude);
    std::string mantissa;
    const char* cursor = buffer;
    for (; *cursor != 'e'; ++cursor) {
        if (*cursor != '.') {
            mantissa += *cursor;
        }
    }
    const int exponent = std::atoi(cursor + 1);
    if (exponent >= 0) {
        const std::size_t integerLength = static_cast<std::size_t>(exponent) + 1;
        if (integerLength >= mantissa.size()) {
            integerDigits = mantissa + std::string(integerLength - mantissa.size(), '0');
        } else {
            integerDigits = mantissa.substr(0, integerLength);
            fractionDigits = mantissa.substr(integerLength);
        }
    } else {
        fractionDigits = std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
    }
}

// Rounds the digits half away from zero to the given number of decimals.
void roundDigits(std::string& integerDigits, std::string& fractionDigits, int decimals) {
    const std::size_t keep = static_cast<std::size_t>(decimals);
    const bool roundUp = fractionDigits.size() > keep && fractionDigits[keep] >= '5';
    if (fractionDigits.size() > keep) {
        fractionDigits.resize(keep);
    }
    fractionDigits.append(keep - fractionDigits.size(), '0');
    if (!roundUp) {
        return;
    }
    for (std::size_t i = fractionDigits.size(); i-- > 0;) {
        if (fractionDigits[i] == '9') {
            fractionDigits[i] = '0';
        } else {
            ++fractionDigits[i];
            return;
        }
    }
    for (std::size_t i = integerDigits.size(); i-- > 0;) {
        if (integerDigits[i] == '9') {
            integerDigits[i] = '0';
        } else {
            ++integerDigits[i];
            return;
        }
    }
    integerDigits.insert(integerDigits.begin(), '1');
}

std::string groupByThrees(const std::string& digits) {
    std::string grouped;
    const std::size_t length = digits.size();
    for (std::size_t i = 0; i < length; ++i) {
        if (i > 0 && (length - i) % 3 == 0) {
            grouped += ',';
        }
        grouped += digits[i];
    }
    return grouped;
}

std::string formatNumber(double value, const NumericPattern& pattern) {
    if (pattern.percent) {
        value *= 100.0;
    }
    if (!std::isfinite(value)) {
        return std::string();
    }
    const bool negative = value < 0.0;
    std::string integerDigits;
    std::string fractionDigits;
    decimalDigits(std::fabs(value), integerDigits, fractionDigits);
    roundDigits(integerDigits, fractionDigits, pattern.maxDecimals);

    const std::size_t firstSignificant = integerDigits.find_first_not_of('0');
    integerDigits = firstSignificant == std::string::npos ? std::string()
                                                          : integerDigits.substr(firstSignificant);
    if (integerDigits.size() < static_cast<std::size_t>(pattern.minIntegerDigits)) {
        integerDigits.insert(0, pattern.minIntegerDigits - integerDigits.size(), '0');
    }
    while (fractionDigits.size() > static_cast<std::size_t>(pattern.minDecimals) &&
           fractionDigits.back() == '0') {
        fractionDigits.pop_back();
    }

    std::string text = negative ? "-" : "";
    text += pattern.prefix;
    text += pattern.grouped ? groupByThrees(integerDigits) : integerDigits;
    if (pattern.hasPoint) {
        text += '.';
        text += fractionDigits;
    }
    text += pattern.suffix;
    return text;
}

std::string rightAlign(std::string_view text, std::size_t width) {
    if (text.size() >= width) {
        return std::string(text);
    }
    return std::string(width - text.size(), ' ') + std::string(text);
}

} // namespace

std::string Format(double value, std::string_view pattern) {
    if (pattern.empty()) {
        return NumberText(value);
    }
    if (isTextPattern(pattern)) {
        return rightAlign(NumberText(value), pattern.size());
    }
    return formatNumber(value, parsePattern(pattern));
}

std::string FormatText(std::string_view text, std::string_view pattern) {
    if (pattern.empty()) {
        return std::string(text);
    }
    if (isTextPattern(pattern)) {
        return rightAlign(text, pattern.size());
    }
    const std::optional<double> value = ReadNumber(text);
    if (!value) {
        return std::string(text);
    }
    return formatNumber(*value, parsePattern(pattern));
}

} // namespace ravelle
