/*
 * Covers three parts of the sandbox platform: how a bad sandbox file is reported, how the device
 * identifier is kept, and which addresses may be opened. The sandbox cases go through Parse and
 * then FromSandbox, which share one error string. The device cases build a new SandboxDevice on
 * the same folder each time, so the identifier can only carry over through the file there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/sdk/Sandbox.h"
#include "platform/sdk/SandboxDevice.h"
#include "platform/sdk/SdkServices.h"
#include "platform/sdk/UrlOpener.h"
#include "support/TestWorld.h"

namespace henstorm::test {
namespace {

namespace fs = std::filesystem;

// A file that does not load names the file and the member, and builds no stand-in.
TEST(SandboxTest, AFileThatDoesNotLoadNamesTheFileAndMember) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The error is the start of the expected message. Cases ending in a colon or a member name
    // leave the rest of the wording open.
    const Case cases[] = {
        {"{nope", "sb.json: "},
        {"[1]", "sb.json: expected a JSON object"},
        {R"({"consnet": {}})", "sb.json: member 'consnet': no stand-in of this name"},
        {R"({"consent": {"formRequired": "yes"}})", "sb.json: member 'consent.formRequired'"},
        {R"({"consent": {"answerSeconds": 31}})",
         "sb.json: member 'consent.answerSeconds': expected 0 to 30"},
        {R"({"device": {"model": 7}})", "sb.json: member 'device.model'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TestWorld world;
        Sandbox sandbox;
        std::string error;
        // A bad file may be refused by Parse or only when the services are built. If Parse accepts
        // it, FromSandbox has to return null and fill the same error.
        if (sandbox.Parse(c.text, "sb.json", error)) {
            EXPECT_EQ(SdkServices::FromSandbox(sandbox, world.world(), {}, error), nullptr);
        }
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix check.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
    Sandbox missing;
    std::string error;
    EXPECT_FALSE(missing.Load("/no/such/sandbox.json", error));
    EXPECT_EQ(error, "/no/such/sandbox.json: cannot be read");
}

TEST(SandboxDeviceTest, TheIdentifierIsMadeOnceAndKeptInTheDataFolder) {
    // The random number keeps test runs that share the temp folder apart.
    const fs::path folder =
        fs::temp_directory_path() / ("henstorm-device-" + std::to_string(std::random_device{}()));
    const std::string first = SandboxDevice({}, folder.string()).uniqueIdentifier();
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(SandboxDevice({}, folder.string()).uniqueIdentifier(), first);
    // The temporary stream is closed at the end of this statement, so the next device reads the
    // damaged text from disk.
    std::ofstream(folder / "device-id") << "../../etc\n";  // damaged: made again
    const std::string remade = SandboxDevice({}, folder.string()).uniqueIdentifier();
    EXPECT_EQ(remade.size(), 32u);
    // A different value shows that the identifier was generated again and not recalled.
    EXPECT_NE(remade, first);
    fs::remove_all(folder);

    EXPECT_EQ(SandboxDevice::LanguageOfLocale("fr_FR.UTF-8"), "French");
    EXPECT_EQ(SandboxDevice::LanguageOfLocale("C"), "English");
    // A language given in the settings is returned as it is.
    EXPECT_EQ(SandboxDevice({"Pixel", "Android 14", "German"}, "").language(), "German");
}

TEST(UrlOpenerTest, OnlyWebAndMailAddressesAreOpened) {
    struct Case {
        const char* url;
        bool allowed;
    };
    // The scheme is matched without regard to case. A line break anywhere refuses the address, and
    // so does a web scheme with nothing after it.
    const Case cases[] = {
        {"https://play.google.com/store/apps/details?id=com.henstorm.game", true},
        {"HTTP://example.org", true},
        {"mailto:team@henstorm.example", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"https://a.example/\nrm -rf", false},
        {"", false},
        {"http://", false},
    };
    for (const Case& c : cases) EXPECT_EQ(UrlOpener::IsAllowed(c.url), c.allowed) << c.url;
}

}  // namespace
}  // namespace henstorm::test
