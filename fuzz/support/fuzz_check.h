// What every fuzz target uses to state a property: a failed check prints what was expected and
// what came out, with the input texts quoted byte by byte, and aborts, so that libFuzzer keeps
// the input as a crash and the corpus replay fails.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

namespace ravelle::fuzz {

// A text as a C string literal: printable ASCII as it is, everything else escaped ("\r", "\xe9").
std::string Quoted(std::string_view text);

// Prints `what` and the details, then aborts.
[[noreturn]] void Fail(std::string_view what, std::string_view details = {});

// Fails unless `holds`.
inline void Check(bool holds, std::string_view what, std::string_view details = {}) {
    if (!holds) {
        Fail(what, details);
    }
}

// Fails unless expected == actual, printing both.
template <typename Value>
void CheckEqual(const Value& expected, const Value& actual, std::string_view what,
                std::string_view context = {}) {
    if (expected == actual) {
        return;
    }
    std::ostringstream details;
    details.precision(17);
    if constexpr (std::is_convertible_v<Value, std::string_view>) {
        details << "expected: " << Quoted(expected) << "\nactual:   " << Quoted(actual);
    } else {
        details << "expected: " << expected << "\nactual:   " << actual;
    }
    if (!context.empty()) {
        details << '\n' << context;
    }
    Fail(what, details.str());
}

// True when the text shows something that is not a number: "nan" or "inf" in any letter case.
bool ShowsNotANumber(std::string_view text);

} // namespace ravelle::fuzz
