// The JSON writer of the command line: escaping, numbers, nesting and misuse.
#include "cli/json_writer.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <stdexcept>

namespace ravelle::cli {
namespace {

TEST(JsonWriter, QuotesEveryCharacterThatNeedsIt) {
    EXPECT_EQ(JsonWriter::Quote("a\r\nb"), "\"a\\r\\nb\"");
    EXPECT_EQ(JsonWriter::Quote("say \"Most Common Payment\""),
              "\"say \\\"Most Common Payment\\\"\"");
    EXPECT_EQ(JsonWriter::Quote("C:\\QUEN\t"), "\"C:\\\\QUEN\\t\"");
    EXPECT_EQ(JsonWriter::Quote(std::string("\x01\x1f", 2)), "\"\\u0001\\u001f\"");
    EXPECT_EQ(JsonWriter::Quote("1 à 2"), "\"1 à 2\"");
}

TEST(JsonWriter, WritesNestedObjectsAndArrays) {
    JsonWriter json;
    json.BeginObject();
    json.Key("passes");
    json.Integer(1752);
    json.Key("rate");
    json.Number(0.1);
    json.Key("none");
    json.Null();
    json.Key("empty");
    json.BeginArray();
    json.EndArray();
    json.Key("list");
    json.BeginArray();
    json.Bool(true);
    json.Number(std::numeric_limits<double>::quiet_NaN());
    json.EndArray();
    json.EndObject();
    EXPECT_EQ(json.Text(), "{\n  \"passes\": 1752,\n  \"rate\": 0.1,\n  \"none\": null,\n"
                           "  \"empty\": [],\n  \"list\": [\n    true,\n    null\n  ]\n}");
}

TEST(JsonWriter, WritesMissingValuesAsNull) {
    JsonWriter json;
    json.BeginArray();
    json.Number(std::optional<double>(12.5));
    json.Number(std::optional<double>());
    json.Integer(std::optional<int>(6));
    json.Integer(std::optional<int>());
    json.EndArray();
    EXPECT_EQ(json.Text(), "[\n  12.5,\n  null,\n  6,\n  null\n]");
}

TEST(JsonWriter, RefusesMisuse) {
    JsonWriter valueWithoutKey;
    valueWithoutKey.BeginObject();
    EXPECT_THROW(valueWithoutKey.Integer(1), std::logic_error);

    JsonWriter unbalanced;
    unbalanced.BeginArray();
    EXPECT_THROW(unbalanced.EndObject(), std::logic_error);

    JsonWriter twoRoots;
    twoRoots.Null();
    EXPECT_THROW(twoRoots.Null(), std::logic_error);
}

} // namespace
} // namespace ravelle::cli
