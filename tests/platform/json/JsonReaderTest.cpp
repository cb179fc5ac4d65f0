/*
 * Checks that the JSON reader refuses a text that breaks a byte, depth or value limit or is not
 * JSON, and that the preview writer cuts long output to a given length. The reader hands back an
 * outcome, a value and a problem text, and the tests look at them together. A refusal must leave
 * the caller's value as it was.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/json/JsonPreview.h"
#include "platform/json/JsonReader.h"

namespace henstorm {
namespace {

// Nested(3, "7") gives [[[7]]], so depth counts arrays, not single brackets.
std::string Nested(int depth, const std::string& inner = "") {
    return std::string(static_cast<std::size_t>(depth), '[') + inner +
           std::string(static_cast<std::size_t>(depth), ']');
}

struct LimitCase {
    const char* name;
    std::string text;
    JsonReader::Outcome outcome;
    std::string problem;  // the start of it
};

TEST(JsonReaderTest, LimitsHoldAtTheirEdgesAndBracketsInStringsDoNotCount) {
    // Containers count as values too: [1,2,3,4,5] is one array and five numbers, six in total.
    // Nested(5) also comes to six, five arrays and one for the empty innermost, so depth alone
    // refuses it.
    JsonLimits small;
    small.maxBytes = 64;
    small.maxDepth = 4;
    small.maxValues = 6;
    const LimitCase cases[] = {
        {"depth at the limit", Nested(4), JsonReader::Outcome::Parsed, ""},
        {"one level deeper", Nested(5), JsonReader::Outcome::OverLimit, "nests deeper than 4 levels"},
        {"brackets inside a text", R"(["[[[[[\"{{{{{"])", JsonReader::Outcome::Parsed, ""},
        {"values at the limit", "[1,2,3,4,5]", JsonReader::Outcome::Parsed, ""},
        {"one value more", "[1,2,3,4,5,6]", JsonReader::Outcome::OverLimit, "holds more than 6 values"},
        // An empty array or object counts one value for the element it does not have.
        {"empty ones at the limit", "[[], {}, 1]", JsonReader::Outcome::Parsed, ""},
        {"one empty one more", "[[], {}, []]", JsonReader::Outcome::OverLimit, "holds more than 6 values"},
        {"size at the limit", "\"" + std::string(62, 'x') + "\"", JsonReader::Outcome::Parsed, ""},
        {"one byte more", "\"" + std::string(63, 'x') + "\"", JsonReader::Outcome::OverLimit,
         "is larger than 64 bytes"},
        {"not JSON", "[1,", JsonReader::Outcome::NotJson, "parse error at line 1, column 4"},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json out = "untouched";
        std::string problem;
        EXPECT_EQ(JsonReader::Parse(c.text, out, problem, small), c.outcome);
        EXPECT_TRUE(problem.starts_with(c.problem)) << problem;
        if (c.outcome != JsonReader::Outcome::Parsed) {
            EXPECT_EQ(out, "untouched");
        }
    }
}

TEST(JsonReaderTest, DeepNestingIsRefusedBeforeAnythingIsBuilt) {
    nlohmann::json out;
    std::string problem;
    EXPECT_EQ(JsonReader::Parse(Nested(200000), out, problem), JsonReader::Outcome::OverLimit);
    EXPECT_EQ(problem, "nests deeper than 64 levels");
}

TEST(JsonPreviewTest, ShowsTheStartOfAnyValueWithoutWalkingTheRest) {
    nlohmann::json deep = nlohmann::json::array();
    nlohmann::json* inner = &deep;
    // emplace_back returns the new element, so inner moves one level down per pass and deep ends
    // up as 100001 nested arrays.
    for (int i = 0; i < 100000; ++i) inner = &inner->emplace_back(nlohmann::json::array());
    const struct {
        nlohmann::json value;
        std::size_t max;
        std::string shown;
    } cases[] = {
        {nlohmann::json::parse(R"({"a": [1, "two", null], "b": {}})"), 40, R"({"a":[1,"two",null],"b":{}})"},
        {nlohmann::json::parse(R"([1, 2, 3, 4, 5, 6])"), 8, "[1,2,..."},
        {std::string(1000000, 'x'), 10, "\"xxxxxx..."},
        {nlohmann::json{{std::string(500, 'k'), 1}}, 12, "{\"kkkkkkk..."},
    };
    for (const auto& c : cases) EXPECT_EQ(JsonPreview::Of(c.value, c.max), c.shown);
    // Stands outside the table because a row would hold a copy, and nlohmann copies nested arrays
    // by recursion. The dots count towards max: seven brackets and three dots make 10.
    EXPECT_EQ(JsonPreview::Of(deep, 10), "[[[[[[[...");
    EXPECT_EQ(JsonPreview::Quoted("hud.wav"), "\"hud.wav\"");
    EXPECT_EQ(JsonPreview::Quoted(std::string(100, 'p'), 8), "\"pppp...");
}

}  // namespace
}  // namespace henstorm
