// A computation that has no answer: the message the user reads, in place of a number.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <variant>

namespace ravelle::appj {

struct Refusal {
    std::string message;
    // The line of the transaction (FlowLine index) the message is about, when it is about one.
    std::optional<std::size_t> line;
};

// A result or the refusal that stands in its place.
template <typename Result> using Outcome = std::variant<Result, Refusal>;

} // namespace ravelle::appj
