/*
 * Checks how records declared with a macro are read from JSON, written back and refused. Reading
 * lays the members found in the text over the record the caller passes in; a failed read must
 * leave that record as it was and name the offending member by its path. FilledLevel gives a Level
 * unlike the defaults, so a lost member or a half-finished read shows up in one comparison. The
 * same rules are checked through text, parsed values and nlohmann's own conversions.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/JsonRecord.h"

namespace henstorm {
namespace {

// The enumerators count from 0 and the tests rely on it: 0 reads as Easy and Hard is written as 2,
// so reordering them changes the JSON.
enum class Difficulty { Easy, Normal, Hard };

struct Wave {
    std::string enemy = "chicken";
    int count = 5;
    float interval = 0.5f;
    bool operator==(const Wave&) const = default;
};
// The listed names serve as the JSON keys and as the parts of error paths such as waves[1].count.
HENSTORM_JSON_RECORD(Wave, enemy, count, interval)

struct Level {
    std::string name = "intro";
    int index = 1;
    bool boss = false;
    double speed = 1.25;
    // Holds 0 to 255, and the reader has to check that range: a plain cast would turn 256 into 0.
    std::uint8_t lives = 3;
    Difficulty difficulty = Difficulty::Normal;
    Wave bonus;
    std::vector<Wave> waves;
    // Not empty by default, so an empty list in the JSON has to clear it.
    std::vector<int> rewards = {10, 20};
    std::vector<bool> flags;
    bool operator==(const Level&) const = default;
};
HENSTORM_JSON_RECORD(Level, name, index, boss, speed, lives, difficulty, bonus, waves, rewards, flags)

Level FilledLevel() {
    Level level;
    level.name = "Boss \"rush\" \u00e9";
    level.index = -7;
    level.boss = true;
    level.speed = 0.1;
    level.lives = 255;
    level.difficulty = Difficulty::Hard;
    // 0.1f has no exact binary form, and the records are compared with ==, so the written text
    // must keep enough digits to give back the same float.
    level.bonus = {"duck", 2, 0.1f};
    level.waves = {{"hen", 3, 0.25f}, {"rooster", 12, 1.5f}};
    level.rewards = {};
    level.flags = {true, false, true};
    return level;
}

TEST(JsonRecordTest, AbsentMembersKeepTheValuesTheRecordHad) {
    Level level;
    level.name = "set before reading";
    std::string error;
    // The nested object is laid over bonus in the same way: count becomes 9 while enemy and
    // interval stay. The unknown key is skipped without an error.
    ASSERT_TRUE(ReadJsonRecord(R"({"index": 7, "bonus": {"count": 9}, "unknown": [1, 2]})", level, &error))
        << error;
    Level expected;
    expected.name = "set before reading";
    expected.index = 7;
    expected.bonus.count = 9;
    EXPECT_EQ(level, expected);
}

TEST(JsonRecordTest, EmptyObjectChangesNothing) {
    Level level = FilledLevel();
    ASSERT_TRUE(ReadJsonRecord("{}", level, nullptr));
    EXPECT_EQ(level, FilledLevel());
}

TEST(JsonRecordTest, IntegerMembersAcceptIntegralFloats) {
    Level level;
    // -3.0 and 255.0 have no fraction and fit their members, so they convert. The other way round,
    // the integer 2 is taken for a double.
    ASSERT_TRUE(
        ReadJsonRecord(R"({"index": -3.0, "lives": 255.0, "speed": 2, "difficulty": 0})", level, nullptr));
    EXPECT_EQ(level.index, -3);
    EXPECT_EQ(level.lives, 255);
    EXPECT_EQ(level.speed, 2.0);
    EXPECT_EQ(level.difficulty, Difficulty::Easy);
}

TEST(JsonRecordTest, WrongTypeNamesTheMemberAndLeavesTheRecordUnchanged) {
    struct Case {
        const char* text;
        const char* message;
    };
    // 4294967296 is 2 to the power 32, which a plain cast to a 32-bit int would turn into 0. 1e39
    // fits a double but not a float, whose largest value is about 3.4e38. A wrong outermost type
    // has no member to name, so its message carries no path.
    const Case cases[] = {
        {R"({"index": "7"})", "member 'index': expected an integer, got a string"},
        {R"({"index": 3.5})", "member 'index': expected an integer, got 3.5"},
        {R"({"index": 1e30})", "member 'index': expected an integer of at most 64 bits, got 1e+30"},
        {R"({"index": 4294967296})",
         "member 'index': expected an integer from -2147483648 to 2147483647, got "
         "4294967296"},
        {R"({"lives": 256})", "member 'lives': expected an integer from 0 to 255, got 256"},
        {R"({"lives": -1})", "member 'lives': expected an integer from 0 to 255, got -1"},
        {R"({"boss": 1})", "member 'boss': expected a boolean, got 1"},
        {R"({"name": null})", "member 'name': expected a string, got null"},
        {R"({"speed": true})", "member 'speed': expected a number, got a boolean"},
        {R"({"difficulty": "Hard"})", "member 'difficulty': expected an integer, got a string"},
        {R"({"bonus": []})", "member 'bonus': expected an object, got an array"},
        {R"({"bonus": {"interval": 1e39}})",
         "member 'bonus.interval': expected a number within the member's "
         "range, got 1e+39"},
        {R"({"waves": {}})", "member 'waves': expected an array, got an object"},
        {R"({"waves": [{"count": 1}, {"count": "x"}]})",
         "member 'waves[1].count': expected an integer, got a "
         "string"},
        {R"({"rewards": [1, null]})", "member 'rewards[1]': expected an integer, got null"},
        {R"({"flags": [true, 0]})", "member 'flags[1]': expected a boolean, got 0"},
        {R"([{"index": 2}])", "expected an object, got an array"},
        // Members read before the failing one must not leak into the record either.
        {R"({"name": "changed", "boss": 1})", "member 'boss': expected a boolean, got 1"},
        {R"({"bonus": {"enemy": "changed", "count": "x"}})",
         "member 'bonus.count': expected an integer, got a "
         "string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts from a filled record, so a member reset to its default is noticed as well as one
        // overwritten.
        Level level = FilledLevel();
        std::string error;
        EXPECT_FALSE(ReadJsonRecord(c.text, level, &error));
        EXPECT_EQ(error, c.message);
        EXPECT_EQ(level, FilledLevel());
    }
}

TEST(JsonRecordTest, TextThatIsNotJsonIsAnErrorAndLeavesTheRecordUnchanged) {
    for (const char* text : {"", "not json", R"({"index": 1)", R"({"index": 1} trailing)",
                             "{\"name\": \"\xff\"}", "{'index': 1}"}) {
        SCOPED_TRACE(text);
        Level level = FilledLevel();
        std::string error;
        EXPECT_FALSE(ReadJsonRecord(text, level, &error));
        EXPECT_TRUE(error.starts_with("not valid JSON: parse error at line 1, column ")) << error;
        EXPECT_EQ(level, FilledLevel());
        EXPECT_FALSE(ReadJsonRecord(text, level, nullptr));
    }
}

TEST(JsonRecordTest, NestedRecordsAndListsRoundTrip) {
    const std::string text = WriteJsonRecord(FilledLevel());
    Level level;
    std::string error;
    ASSERT_TRUE(ReadJsonRecord(text, level, &error)) << error;
    EXPECT_EQ(level, FilledLevel());
}

TEST(JsonRecordTest, WrittenTextUsesMemberNamesAndEnumIntegers) {
    nlohmann::json written;
    ASSERT_TRUE(ParseJson(WriteJsonRecord(FilledLevel()), written, nullptr));
    EXPECT_EQ(written["difficulty"], 2);
    EXPECT_EQ(written["waves"][1]["enemy"], "rooster");
    EXPECT_EQ(written["rewards"], nlohmann::json::array());
    EXPECT_EQ(written.size(), 10u);
}

TEST(JsonRecordTest, WritingInvalidUtf8DoesNotThrow) {
    Wave wave;
    // The byte 0xff cannot occur in UTF-8, and nlohmann's dump throws on it by default. The writer
    // puts U+FFFD in its place, the bytes ef bf bd, so the text can be read back but the original
    // byte is lost.
    wave.enemy = "bad \xff byte";
    Wave back;
    ASSERT_TRUE(ReadJsonRecord(WriteJsonRecord(wave), back, nullptr));
    EXPECT_EQ(back.enemy, "bad \xef\xbf\xbd byte");
}

TEST(JsonRecordTest, ParsedValuesAndNlohmannConversionsUseTheSameRules) {
    nlohmann::json config;
    ASSERT_TRUE(ParseJson(R"({"level": {"index": 4}, "broken": {"index": false}})", config, nullptr));
    Level level;
    ASSERT_TRUE(ReadJsonRecordFromValue(config["level"], level, nullptr));
    EXPECT_EQ(level.index, 4);
    EXPECT_EQ(level.name, "intro");
    std::string error;
    EXPECT_FALSE(ReadJsonRecordFromValue(config["broken"], level, &error));
    EXPECT_EQ(error, "member 'index': expected an integer, got a boolean");

    EXPECT_EQ(config["level"].get<Level>().index, 4);
    // get returns the record itself and has no way to return false, so the conversion reports the
    // same failure by throwing.
    EXPECT_THROW(config["broken"].get<Level>(), JsonValue::Error);
    const nlohmann::json converted = FilledLevel();
    EXPECT_EQ(converted.get<Level>(), FilledLevel());
}

TEST(JsonRecordTest, ParseFailureLeavesTheValueUnchanged) {
    nlohmann::json value = {{"kept", true}};
    std::string error;
    // The text starts as a proper array and then breaks off, so a parser that filled value as it
    // went along would already have replaced the object.
    EXPECT_FALSE(ParseJson("[1, 2", value, &error));
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(value, (nlohmann::json{{"kept", true}}));
    EXPECT_NE(error, "");
}

}  // namespace
}  // namespace henstorm
