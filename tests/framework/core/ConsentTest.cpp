/*
 * Runs the consent flow at start-up against scripted SDK answers and checks the status, the
 * permission to request ads and the log. Each Outcome supplies a piece of sandbox text, which the
 * fixture's constructor wraps before the world is built. One test body then triggers the flow,
 * steps past the answer delay and compares the result.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/core/FrameworkFixture.h"
#include "framework/core/RuntimeInitializeOnLoad.h"

namespace henstorm::test {
namespace {

struct Outcome {
    const char* name;
    const char* consent;  // the sandbox's "consent" member
    EStatusUMP status;
    // Kept apart from the status, because one does not follow from the other: a refusal ends as
    // Completed without ads, while an update error still allows them.
    bool canRequestAds;
    const char* logged;
};

class ConsentTest : public FrameworkFixture, public ::testing::WithParamInterface<Outcome> {
protected:
    // GetParam is static, so it can be used here before the parameter base class has been
    // constructed.
    ConsentTest() : FrameworkFixture(std::string(R"({"consent": )") + GetParam().consent + "}") {}
};

TEST_P(ConsentTest, TheSdkAnswerSettlesTheStatusAndIsAnnouncedOnce) {
    const Outcome& o = GetParam();
    int completed = 0;
    auto token = RuntimeInitializeOnLoad::OnUMPCompleted.Subscribe([&] { ++completed; });
    RuntimeInitializeOnLoad::OnBeforeSplashScreen();
    EXPECT_EQ(RuntimeInitializeOnLoad::StatusUMP, EStatusUMP::None) << "nothing waits for the answer";
    EXPECT_FALSE(RuntimeInitializeOnLoad::CanRequestAds());
    // Half of the 0.1 s delay that each case sets, so no answer may have arrived yet.
    world.StepSeconds(0.05);
    EXPECT_EQ(completed, 0) << "the answers come after their delay";
    // Long enough for the update and, where one is required, the form to answer. The count must
    // still be exactly one after both.
    world.StepSeconds(2);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(RuntimeInitializeOnLoad::StatusUMP, o.status);
    EXPECT_EQ(RuntimeInitializeOnLoad::CanRequestAds(), o.canRequestAds);
    EXPECT_TRUE(log.Has(o.logged)) << o.logged;
    EXPECT_TRUE(log.Has("Orrin_LOG OnBeforeSplashScreen"));
    EXPECT_TRUE(log.Has("Orrin_LOG InitUMP"));
}

// The closing lambda names each run after its case. The names must be unique and hold only
// letters, digits or underscores for GoogleTest to accept them.
INSTANTIATE_TEST_SUITE_P(
    Sandbox, ConsentTest,
    ::testing::Values(
        Outcome{"NoFormNeeded", R"({"answerSeconds": 0.1})", EStatusUMP::Completed, true,
                "Orrin_LOG RuntimeInitializeOnLoad OnConsentInfoUpdated Completed"},
        Outcome{"FormAnswered", R"({"formRequired": true, "answerSeconds": 0.1})", EStatusUMP::Completed,
                true, "Orrin_LOG RuntimeInitializeOnLoad OnConsentInfoUpdated Completed"},
        Outcome{"ConsentRefused", R"({"formRequired": true, "canRequestAds": false, "answerSeconds": 0.1})",
                EStatusUMP::Completed, false,
                "Orrin_LOG RuntimeInitializeOnLoad OnConsentInfoUpdated Completed"},
        Outcome{"UpdateError", R"({"updateError": "no network", "answerSeconds": 0.1})", EStatusUMP::Error,
                true, "Orrin_LOG RuntimeInitializeOnLoad OnConsentInfoUpdated consentError:no network"},
        Outcome{"FormError", R"({"formRequired": true, "formError": "form failed", "answerSeconds": 0.1})",
                EStatusUMP::Failed, false,
                "Orrin_LOG RuntimeInitializeOnLoad OnConsentInfoUpdated onDismissed:form failed"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace henstorm::test
