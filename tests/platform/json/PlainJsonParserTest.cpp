/*
 * Compares the plain parser with nlohmann's: a text it accepts must give the same value, and a
 * text it declines must leave the caller's value alone. Declining is not a verdict on the text, as
 * JsonReader is then expected to answer as nlohmann's parser does, with a value or an error.
 * SameValues does the comparing by walking two values side by side. The last test runs it over
 * JSON files from the asset directory.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/json/JsonReader.h"
#include "platform/json/PlainJsonParser.h"

namespace henstorm {
namespace {

using nlohmann::json;

// Equal and of the same kinds throughout: nlohmann's own == takes 1, 1u and 1.0 for one value.
::testing::AssertionResult SameValues(const json& plain, const json& expected) {
    // Also tells signed from unsigned integers: nlohmann reads -0 as a signed 0 and 0 as an
    // unsigned one.
    if (plain.type() != expected.type())
        return ::testing::AssertionFailure() << plain.dump() << " is a " << plain.type_name() << ", not a "
                                             << expected.type_name() << " like " << expected.dump();
    if (plain.is_number_float()) {
        const double a = plain.get<double>(), b = expected.get<double>();
        // Compares the bits, because == takes -0.0 and 0.0 as equal.
        if (std::memcmp(&a, &b, sizeof a) != 0)
            return ::testing::AssertionFailure() << plain.dump() << " is not " << expected.dump();
    } else if (plain.is_object() || plain.is_array()) {
        // With the sizes equal, the loop below needs to test just one of its two iterators for the
        // end.
        if (plain.size() != expected.size())
            return ::testing::AssertionFailure() << plain.dump() << " differs from " << expected.dump();
        // nlohmann's default object keeps its keys sorted, so both sides come in the same order
        // whatever the order in the text.
        for (auto a = plain.begin(), b = expected.begin(); a != plain.end(); ++a, ++b) {
            if (plain.is_object() && a.key() != b.key())
                return ::testing::AssertionFailure() << "key " << a.key() << " is not " << b.key();
            if (auto same = SameValues(*a, *b); !same) return same;
        }
    } else if (plain != expected) {
        return ::testing::AssertionFailure() << plain.dump() << " is not " << expected.dump();
    }
    return ::testing::AssertionSuccess();
}

TEST(PlainJsonParserTest, ReadsPlainTextIntoTheValuesNlohmannMakes) {
    // The long integers here have 18 digits. One with 19 is among the declined texts below,
    // although it would fit in 64 bits.
    const char* texts[] = {
        R"({"a": 1, "b": [true, false, null], "c": "text", "d": {"e": [], "f": {}}})",
        "0",
        "-0",
        "-12",
        "123456789012345678",
        "-123456789012345678",
        "1.5",
        "-0.0",
        "0.1",
        "1e5",
        "2E-3",
        "1.25e+2",
        "-7.5e-1",
        "3.141592653589793",
        " \t\r\n[ 1 ,2,\n 3 ]  ",
        R"("~ printable ASCII: {}[],:")",
        R"({"": 0})",
        R"([[[["deep"]]], {"x": [{"y": -1}]}])",
        R"("escapes: \" \\ \/ \b \f \n \r \t")",
        "\"UTF-8: \xc3\xa9 \xe1\xba\xa7 \xf0\x9d\x84\x9e\"",
        R"({"GOOD LUCK!\nCOIN RAIN": "\t"})",
    };
    for (const char* text : texts) {
        json plain;
        ASSERT_TRUE(PlainJsonParser::Parse(text, plain)) << text;
        EXPECT_TRUE(SameValues(plain, json::parse(text))) << text;
    }
}

// What nlohmann's parser reads (or refuses) on its own terms: escapes of code points it decodes, malformed
// UTF-8, numbers numbers it reads in wider or other types, repeated keys it settles, errors it words.
TEST(PlainJsonParserTest, LeavesEverythingElseToNlohmannsParser) {
    // Not all of these are errors: nlohmann reads 18446744073709551616, one above the unsigned
    // 64-bit range, as a double, 1e-400 as 0 and the repeated key as its last value. Among the
    // bytes, c0 af is an overlong slash, ed a0 80 a surrogate, and f4 90 80 80 lies above
    // U+10FFFF.
    const char* texts[] = {
        R"("\u00e9")",
        R"("\x")",
        "\"tab\tinside\"",
        "\"\x7f\"",
        "\"\xc0\xaf\"",
        "\"\xed\xa0\x80\"",
        "\"\xf4\x90\x80\x80\"",
        "\"\xe9\"",
        "\"\x80\"",
        "\"\xe1\x80\"",
        "1234567890123456789",
        "18446744073709551616",
        "-9223372036854775809",
        "1e400",
        "1e-400",
        R"({"a": 1, "a": 2})",
        "\xef\xbb\xbf{}",
        "// note\n{}",
        "[1,]",
        R"({"a" 1})",
        "01",
        "1.",
        "-",
        ".5",
        "tru",
        "\"open",
        "",
        "[1] x",
        "{\"a\":}",
    };
    for (const char* text : texts) {
        json untouched = "before";
        EXPECT_FALSE(PlainJsonParser::Parse(text, untouched)) << text;
        EXPECT_EQ(untouched, "before") << text;

        // JsonReader then answers as nlohmann's parser does.
        json read;
        std::string problem;
        const JsonReader::Outcome outcome = JsonReader::Parse(text, read, problem);
        // json::parse is the judge: if it returns, JsonReader must have parsed the same value, and
        // if it throws, JsonReader must say NotJson. The catch takes the base class because 1e400
        // is thrown as out_of_range, not as parse_error.
        try {
            const json expected = json::parse(text);
            ASSERT_EQ(outcome, JsonReader::Outcome::Parsed) << text << ": " << problem;
            EXPECT_TRUE(SameValues(read, expected)) << text;
        } catch (const json::exception& error) {
            EXPECT_EQ(outcome, JsonReader::Outcome::NotJson) << text;
            // what() opens with a tag such as [json.exception.parse_error.101], so problem is
            // looked for inside it and not compared whole.
            EXPECT_NE(std::string(error.what()).find(problem), std::string::npos) << text << ": " << problem;
        }
    }
}

// The game's own files are what this parser is for: each is taken whole, into nlohmann's very values.
TEST(PlainJsonParserTest, ReadsTheGamesFilesIntoNlohmannsValues) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(HENSTORM_ASSET_DIR)) {
        const std::string name = entry.path().filename().string();
        // One level stands for the generated ones, which differ in their numbers alone.
        if (entry.path().extension() != ".json" || (name.starts_with("Level") && name != "Level1.json"))
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        json plain;
        ASSERT_TRUE(PlainJsonParser::Parse(text, plain)) << entry.path();
        EXPECT_TRUE(SameValues(plain, json::parse(text))) << entry.path();
        ++files;
    }
    // Without this, a directory with no matching file would pass with nothing compared.
    EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace henstorm
