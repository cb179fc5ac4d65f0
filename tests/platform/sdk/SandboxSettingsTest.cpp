/*
 * Checks that sandbox settings name the first member that cannot be used. Each case parses JSON
 * into a settings object and then compares the text from Problem() with the expected member path.
 * Parsing has to succeed in every case, so the bad values here have the right type and break a
 * rule on range, spelling or uniqueness instead.
 */
#include <gtest/gtest.h>

#include "platform/sdk/SandboxGameServicesSettings.h"
#include "platform/sdk/SandboxStoreSettings.h"

namespace henstorm {
namespace {

struct Case {
    const char* json;
    /// The member the problem names, "" when the settings are usable.
    const char* member;
};

template <class Settings>
void ExpectProblems(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        // A fresh object for each case, so no value read from an earlier one can hide or cause a
        // problem.
        Settings settings;
        std::string error;
        // A parse failure ends the whole helper, so the cases after it do not run.
        ASSERT_TRUE(ReadJsonRecord(c.json, settings, &error)) << c.json << ": " << error;
        const std::string problem = settings.Problem();
        // The path is searched for with its quotes, so a problem that names only the parent, such
        // as 'purchases.products[0]', does not pass for 'purchases.products[0].id'.
        if (*c.member == 0)
            EXPECT_EQ(problem, "") << c.json;
        else
            EXPECT_NE(problem.find(std::string("'") + c.member + "'"), std::string::npos)
                << c.json << ": " << problem;
    }
}

TEST(SandboxSettingsTest, TheStoreSettingsNameTheFirstMemberThatCannotBeUsed) {
    // A price of 0 is accepted and -0.5 is not. When two products share an id, the second is the
    // one named, at index 1.
    ExpectProblems<SandboxStoreSettings>({
        {R"({})", ""},
        {R"({"products": [{"id": "a"}, {"id": "b", "price": 0, "currency": "EUR"}]})", ""},
        {R"({"outcome": "maybe"})", "purchases.outcome"},
        {R"({"failReason": "Bored"})", "purchases.failReason"},
        {R"({"initializeError": "Nope"})", "purchases.initializeError"},
        {R"({"answerSeconds": -1})", "purchases.answerSeconds"},
        {R"({"answerSeconds": 31})", "purchases.answerSeconds"},
        {R"({"products": [{"id": ""}]})", "purchases.products[0].id"},
        {R"({"products": [{"id": "a"}, {"id": "a"}]})", "purchases.products[1].id"},
        {R"({"products": [{"id": "a", "price": -0.5}]})", "purchases.products[0].price"},
        {R"({"products": [{"id": "a", "currency": "usd"}]})", "purchases.products[0].currency"},
        {R"({"products": [{"id": "a", "subscriptionSeconds": -3}]})",
         "purchases.products[0].subscriptionSeconds"},
    });
}

TEST(SandboxSettingsTest, TheGameServicesSettingsNameTheFirstMemberThatCannotBeUsed) {
    // As with products, a repeated leaderboard id is reported at the later entry, and nested lists
    // carry an index at each level.
    ExpectProblems<SandboxGameServicesSettings>({
        {R"({"leaderboards": [{"id": "b", "scores": [{"player": "Ada", "score": 5}]}]})", ""},
        {R"({"playerName": ""})", "gameServices.playerName"},
        {R"({"leaderboards": [{"id": "b"}, {"id": "b"}]})", "gameServices.leaderboards[1].id"},
        {R"({"leaderboards": [{"id": "b", "scores": [{"player": "Ada", "score": -5}]}]})",
         "gameServices.leaderboards[0].scores[0].score"},
        {R"({"achievements": [{"id": "a", "steps": -1}]})", "gameServices.achievements[0].steps"},
        {R"({"achievements": [{"id": ""}]})", "gameServices.achievements[0].id"},
    });
}

}  // namespace
}  // namespace henstorm
