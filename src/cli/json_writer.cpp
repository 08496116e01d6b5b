// A small JSON writer for the command line's --json output.
#include "cli/json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace ravelle::cli {

std::string JsonWriter::Quote(std::string_view value) {
    std::string out = "\"";
    for (char c : value) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    out += '"';
    return out;
}

void JsonWriter::newLine() {
    text_ += '\n';
    text_.append(levels_.size() * 2, ' ');
}

void JsonWriter::beforeValue() {
    if (levels_.empty()) {
        if (rootWritten_) {
            throw std::logic_error("JsonWriter: a second value at the top level");
        }
        rootWritten_ = true;
        return;
    }
    Level& level = levels_.back();
    if (level.isObject) {
        if (!level.keyPending) {
            throw std::logic_error("JsonWriter: a value inside an object needs a key");
        }
        level.keyPending = false;
        return;
    }
    if (!level.empty) {
        text_ += ',';
    }
    level.empty = false;
    newLine();
}

void JsonWriter::Key(std::string_view name) {
    if (levels_.empty() || !levels_.back().isObject || levels_.back().keyPending) {
        throw std::logic_error("JsonWriter: a key is only allowed inside an object");
    }
    Level& level = levels_.back();
    if (!level.empty) {
        text_ += ',';
    }
    level.empty = false;
    level.keyPending = true;
    newLine();
    text_ += Quote(name);
    text_ += ": ";
}

void JsonWriter::BeginObject() {
    beforeValue();
    text_ += '{';
    levels_.push_back({true});
}

void JsonWriter::BeginArray() {
    beforeValue();
    text_ += '[';
    levels_.push_back({false});
}

void JsonWriter::endLevel(bool isObject, char closing) {
    if (levels_.empty() || levels_.back().isObject != isObject || levels_.back().keyPending) {
        throw std::logic_error("JsonWriter: unbalanced end");
    }
    const bool empty = levels_.back().empty;
    levels_.pop_back();
    if (!empty) {
        newLine();
    }
    text_ += closing;
}

void JsonWriter::EndObject() {
    endLevel(true, '}');
}
void JsonWriter::EndArray() {
    endLevel(false, ']');
}

void JsonWriter::String(std::string_view value) {
    beforeValue();
    text_ += Quote(value);
}

void JsonWriter::Number(double value) {
    if (!std::isfinite(value)) {
        Null();
        return;
    }
    beforeValue();
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    text_.append(buffer, result.ptr);
}

void JsonWriter::Integer(std::int64_t value) {
    beforeValue();
    text_ += std::to_string(value);
}

void JsonWriter::Bool(bool value) {
    beforeValue();
    text_ += value ? "true" : "false";
}

void JsonWriter::Null() {
    beforeValue();
    text_ += "null";
}

void JsonWriter::Number(std::optional<double> value) {
    value ? Number(*value) : Null();
}

void JsonWriter::Integer(std::optional<std::int64_t> value) {
    value ? Integer(*value) : Null();
}

} // namespace ravelle::cli
