// Turning texts into numbers.
#include "common/number_reading.h"

#include "common/checked_arithmetic.h"
#include "common/failure.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ravelle {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// strtod on a clean ASCII number; the C locale's decimal point is always '.'.
double parseClean(const std::string& clean) {
    return std::strtod(clean.c_str(), nullptr);
}

} // namespace

double LeadingNumber(std::string_view text) {
    // Blanks are skipped wherever they stand, as the classic leading-number reader does.
    std::string clean;
    bool sawDigit = false;
    bool sawPoint = false;
    bool sawSign = false;
    for (char c : text) {
        if (isBlank(c)) {
            continue;
        }
        if ((c == '+' || c == '-') && !sawSign && !sawDigit && !sawPoint) {
            sawSign = true;
            clean += c;
        } else if (isDigit(c)) {
            sawDigit = true;
            clean += c;
        } else if (c == '.' && !sawPoint) {
            sawPoint = true;
            clean += c;
        } else {
            break;
        }
    }
    if (!sawDigit) {
        return 0.0;
    }
    const double value = parseClean(clean);
    return std::isfinite(value) ? value : 0.0;
}

std::optional<double> ReadNumber(std::string_view text) {
    std::size_t pos = 0;
    const std::size_t end = text.size();
    auto skipBlanks = [&] {
        while (pos < end && isBlank(text[pos])) {
            ++pos;
        }
    };

    std::string clean;
    skipBlanks();
    bool sawSign = false;
    bool sawCurrency = false;
    // A sign and a dollar sign, in either order, each at most once.
    for (int i = 0; i < 2 && pos < end; ++i) {
        if (!sawSign && (text[pos] == '+' || text[pos] == '-')) {
            sawSign = true;
            if (text[pos] == '-') {
                clean += '-';
            }
            ++pos;
            skipBlanks();
        } else if (!sawCurrency && text[pos] == '$') {
            sawCurrency = true;
            ++pos;
            skipBlanks();
        }
    }

    bool sawDigit = false;
    while (pos < end && (isDigit(text[pos]) || text[pos] == ',')) {
        if (text[pos] != ',') {
            clean += text[pos];
            sawDigit = true;
        }
        ++pos;
    }
    if (pos < end && text[pos] == '.') {
        clean += '.';
        ++pos;
        while (pos < end && isDigit(text[pos])) {
            clean += text[pos];
            sawDigit = true;
            ++pos;
        }
    }
    if (!sawDigit) {
        return std::nullopt;
    }
    if (pos < end && (text[pos] == 'e' || text[pos] == 'E')) {
        std::string exponent = "e";
        std::size_t look = pos + 1;
        if (look < end && (text[look] == '+' || text[look] == '-')) {
            exponent += text[look];
            ++look;
        }
        bool exponentDigit = false;
        while (look < end && isDigit(text[look])) {
            exponent += text[look];
            exponentDigit = true;
            ++look;
        }
        if (!exponentDigit) {
            return std::nullopt;
        }
        clean += exponent;
        pos = look;
    }
    skipBlanks();
    if (pos != end) {
        return std::nullopt;
    }
    const double value = parseClean(clean);
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

double StrictNumber(std::string_view text) {
    const std::optional<double> value = ReadNumber(text);
    if (!value) {
        throw failure::typeMismatch();
    }
    return *value;
}

std::int32_t StrictInt32(std::string_view text) {
    return checked::ToInt32(StrictNumber(text));
}

std::string NumberText(double value) {
    if (value == 0.0) {
        return "0";
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    std::string text = buffer;
    const std::size_t e = text.find('e');
    if (e != std::string::npos) {
        text[e] = 'E';
    }
    return text;
}

} // namespace ravelle
