/*
 * Hands argument lists to ParseCommandLine and checks either the options it fills in or the error
 * it gives. One test reads a long valid line, one walks a table of bad lines, and one tries the
 * ends of the size range. The lists start with the first flag, without a program name.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/CommandLine.h"

namespace henstorm {
namespace {

// Values come in both spellings here, as the next argument (`--height 480`) and after an equals
// sign (`--width=270`).
TEST(CommandLineTest, ReadsEveryFlag) {
    auto r = ParseCommandLine({"--headless",
                               "--scene",
                               "Level1",
                               "--autoplay",
                               "--seconds",
                               "2.5",
                               "--seed",
                               "7",
                               "--data-dir",
                               "/tmp/d",
                               "--config-url",
                               "http://127.0.0.1:1/c",
                               "--sandbox",
                               "s.json",
                               "--service",
                               "ip=http://127.0.0.1:2",
                               "--service=clock=http://127.0.0.1:3/a=b",
                               "--log",
                               "l.txt",
                               "--events",
                               "e.jsonl",
                               "--width=270",
                               "--height",
                               "480",
                               "--screenshot",
                               "o.png",
                               "--screenshot-at",
                               "1",
                               "--summary",
                               "-",
                               "--record",
                               "in.txt",
                               "--replay",
                               "old.txt"});
    // Stops the test on an error, because the optionals dereferenced below may then be empty.
    ASSERT_TRUE(r.ok()) << r.error;
    const RunOptions& o = r.options;
    EXPECT_TRUE(o.headless && o.autoplay);
    EXPECT_EQ(o.scene, "Level1");
    EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.record, "in.txt");
    EXPECT_EQ(o.replay, "old.txt");
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.configUrl, "http://127.0.0.1:1/c");
    EXPECT_EQ(o.sandboxFile, "s.json");
    using Service = std::pair<std::string, std::string>;
    EXPECT_EQ(o.services, (std::vector<Service>{{"ip", "http://127.0.0.1:2"}, {"clock", "http://127.0.0.1:3/a=b"}}));
    EXPECT_EQ(o.logFile, "l.txt");
    EXPECT_EQ(o.eventsFile, "e.jsonl");
    EXPECT_EQ(o.width, 270);
    EXPECT_EQ(o.height, 480);
    EXPECT_EQ(o.screenshot, "o.png");
    EXPECT_DOUBLE_EQ(*o.screenshotAt, 1.0);
    EXPECT_EQ(o.summary, "-");
}

TEST(CommandLineTest, RefusesBadArgumentsWithOneClearLine) {
    struct Case {
        std::vector<std::string> args;
        // A piece of the error, found anywhere in it, so the rest of the wording is free to
        // change.
        std::string mentions;
    };
    // The sizes 15 and 8193 lie one step outside the range. `--headless=yes` counts as unknown
    // because that flag takes no value. Of the two `--service` values, the first has no '=' and
    // the second has nothing before it, so neither yields a name.
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--seconds", "abc"}, "--seconds"},
        {{"--seconds", "-1"}, "--seconds"},
        {{"--frames", "1.5"}, "--frames"},
        {{"--seed", "-3"}, "--seed"},
        {{"--width", "0"}, "--width"},
        {{"--width", "15"}, "from 16 to 8192"},
        {{"--height", "8193"}, "from 16 to 8192"},
        {{"--height", "99999"}, "--height"},
        {{"--scene"}, "--scene needs a value"},
        {{"--seconds", "1", "--frames", "2"}, "cannot be used together"},
        {{"--screenshot-at", "1"}, "needs --screenshot"},
        {{"--headless=yes"}, "unknown option"},
        {{"--service", "http://127.0.0.1"}, "NAME=URL"},
        {{"--service", "=http://127.0.0.1"}, "NAME=URL"},
    };
    for (const Case& c : cases) {
        auto r = ParseCommandLine(c.args);
        EXPECT_FALSE(r.ok()) << c.args[0];
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
        // A line break at the very end would fail here too.
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << "one line: " << r.error;
    }
}

// Together with 15 and 8193 being refused above, this fixes both limits as inclusive.
TEST(CommandLineTest, TheSizeRangeIncludesBothEnds) {
    for (const char* side : {"16", "8192"}) {
        auto r = ParseCommandLine({"--width", side, "--height", side});
        ASSERT_TRUE(r.ok()) << side << ": " << r.error;
        EXPECT_EQ(r.options.width, std::stoi(side));
        EXPECT_EQ(r.options.height, std::stoi(side));
    }
}

}  // namespace
}  // namespace henstorm
