// A small JSON writer for the command line's --json output: objects, arrays, strings with every
// control character escaped, numbers, booleans and null, indented two blanks per level.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ravelle::cli {

// Usage: w.BeginObject(); w.Key("passes"); w.Integer(1752); w.EndObject(); w.Text().
// A key is followed by exactly one value (or a nested object/array). Misuse (a value without a
// key inside an object, unbalanced ends) is a programming error and throws std::logic_error.
class JsonWriter {
public:
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view name);

    void String(std::string_view value);
    void Number(double value); // shortest text that reads back to the same double; NaN/inf: null
    void Integer(std::int64_t value);
    void Bool(bool value);
    void Null();
    // A value that may be missing: null when it is.
    void Number(std::optional<double> value);
    void Integer(std::optional<std::int64_t> value);

    // The document written so far; complete once every object and array is ended.
    const std::string& Text() const { return text_; }

    // A string as a JSON string literal, quotes included ("a\r\nb" -> "\"a\\r\\nb\"").
    static std::string Quote(std::string_view value);

private:
    struct Level {
        bool isObject;
        bool empty = true;
        bool keyPending = false;
    };

    void beforeValue();
    void endLevel(bool isObject, char closing);
    void newLine();

    std::string text_;
    std::vector<Level> levels_;
    bool rootWritten_ = false;
};

} // namespace ravelle::cli
