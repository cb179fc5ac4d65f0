/*
 * Runs SocialManager in a test world with sandbox game services and desktop versions of sharing,
 * toasts and link opening, then reads the results back from those services. Start builds the
 * manager from a JSON text and steps half a second, so that the configuration is settled and a
 * sign-in at start has its answer. Being signed in decides what happens next: scores are dropped
 * while signed out, whereas asking for a leaderboard or the achievements first tries to sign in.
 * The sandbox answers after 0.1 s, so tests step the world between a request and the check on its
 * answer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/core/FrameworkFixture.h"
#include "framework/social/SocialManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/ScreenCapture.h"
#include "platform/sdk/DesktopShare.h"
#include "platform/sdk/LoggedUrlOpener.h"
#include "platform/sdk/OnScreenToast.h"
#include "platform/sdk/SandboxGameServices.h"

namespace henstorm {
namespace {

// The two boards differ on purpose: "board.score" already has a rival at 900, while "board.coins"
// starts without scores. Likewise "ach.first" has no step count and is unlocked in one go, while
// "ach.steps" needs 10 steps.
std::string GameServicesSandbox(bool signInSucceeds) {
    return std::string(R"({"gameServices": {"signInSucceeds": )") + (signInSucceeds ? "true" : "false") +
           R"(, "answerSeconds": 0.1,
        "leaderboards": [{"id": "board.score", "title": "Best score", "scores": [{"player": "Ada", "score": 900}]},
                         {"id": "board.coins", "title": "Coins"}],
        "achievements": [{"id": "ach.first", "title": "First"}, {"id": "ach.steps", "steps": 10}]}})";
}

// Writes a small file where asked, as the renderer's capture would.
class FakeCapture : public ScreenCapture {
public:
    // The temporary stream is closed at the end of its statement, so the file is complete before
    // `done` runs. The callback comes before this method returns, and an empty one is skipped.
    void CaptureToFile(std::string path, Done done) override {
        std::ofstream(path) << "png";
        if (done) done(true, "");
    }
};

class SocialManagerTest : public test::FrameworkFixture {
protected:
    // The outcome of the sign-in has to be known here because the sandbox text goes to the base
    // class, which is built first.
    explicit SocialManagerTest(bool signInSucceeds = true)
        : FrameworkFixture(GameServicesSandbox(signInSucceeds)) {
        authenticated =
            SocialManager::OnAuthenticateGameServices.Subscribe([this](bool ok) { signIns.push_back(ok); });
        builtIn.text = R"({"IsDebug": true, "IsShowToast": true})";
    }

    /// The social manager with `social` built in, under a core, run until the configuration is settled
    /// and a sign-in at start (if asked for) has answered.
    SocialManager& Start(const std::string& social = "{}") {
        socialText.text = social;
        // Inactive until the configuration text is attached, so the manager finds it when
        // SetActive(true) starts it. The core is made after that, and the step then lets both
        // settle.
        GameObject& object = world->CreateObject("SocialManager", nullptr, false);
        manager = &object.AddComponent<SocialManager>();
        manager->textConfigDefault = &socialText;
        object.SetActive(true);
        MakeCore();
        world.StepSeconds(0.5);
        return *manager;
    }

    SandboxGameServices& Services() {
        // The cast is unchecked and holds only while the test world supplies the sandbox services.
        // The same goes for the casts to the URL opener and the share service below.
        return static_cast<SandboxGameServices&>(SdkServices::Of(world.world()).gameServices());
    }
    std::vector<std::string>& Opened() {
        return static_cast<LoggedUrlOpener&>(SdkServices::Of(world.world()).urls()).opened;
    }
    DesktopShare& Share() { return static_cast<DesktopShare&>(SdkServices::Of(world.world()).share()); }

    SocialManager* manager = nullptr;
    TextAsset socialText{"config/Social.json", ""};
    std::vector<bool> signIns;
    EventToken authenticated;
};

// TEST_F builds its fixture without arguments, so the failing sign-in needs a class of its own.
class FailingSignInTest : public SocialManagerTest {
protected:
    FailingSignInTest() : SocialManagerTest(false) {}
};

TEST_F(SocialManagerTest, SignsInAtStartWhenTheConfigurationSaysSo) {
    SocialManager& social = Start(R"({"IsStartGameServicesWhenStart": true})");
    EXPECT_EQ(signIns, std::vector<bool>{true});
    EXPECT_TRUE(social.IsLoginGameServiceSuccess());
    EXPECT_TRUE(social.IsUseGameService());
    EXPECT_TRUE(log.Has("SocialManager.ProcessAuthentication success: True"));
}

TEST_F(FailingSignInTest, AFailedSignInSaysSoAndALeaderboardRequestTriesAgain) {
    SocialManager& social = Start(R"({"IsStartGameServicesWhenStart": true})");
    EXPECT_EQ(signIns, std::vector<bool>{false});
    EXPECT_FALSE(social.IsLoginGameServiceSuccess());
    auto& toast = static_cast<OnScreenToast&>(SdkServices::Of(world.world()).toast());
    EXPECT_EQ(toast.showing(), "Can't login Google Play Services. Please check again or login again!");

    // The start made the first attempt, so this request makes the second and the achievements
    // request below the third. Neither opens a screen, because the sign-in fails each time.
    social.ShowLeaderBoard(true);
    world.StepSeconds(0.5);
    EXPECT_EQ(Services().signInAttempts(), 2);
    EXPECT_EQ(Services().screen(), nullptr);
    social.ShowAchievementsUI();
    world.StepSeconds(0.5);
    EXPECT_EQ(Services().signInAttempts(), 3);
    EXPECT_EQ(Services().screen(), nullptr);
}

TEST_F(SocialManagerTest, ALeaderboardAskedForWhileSignedOutOpensAllOfThemOnceSignedIn) {
    SocialManager& social = Start();
    EXPECT_TRUE(signIns.empty());
    social.ShowLeaderBoard("board.score", true);
    // The sign-in answers at about 0.1 s and the screen follows 0.2 s later, at about 0.3 s. The
    // checks at 0.15 s and 0.4 s fall on either side of that. The board's id is not kept across
    // the sign-in, hence the title of the full list.
    world.StepSeconds(0.15);
    EXPECT_EQ(signIns, std::vector<bool>{true});
    EXPECT_EQ(Services().screen(), nullptr) << "shown 0.2 s after the sign-in";
    world.StepSeconds(0.25);
    ASSERT_NE(Services().screen(), nullptr);
    EXPECT_EQ(Services().screen()->title(), "LEADERBOARDS");

    social.ShowLeaderBoard("board.score", false);
    world.Step();
    ASSERT_NE(Services().screen(), nullptr);
    EXPECT_EQ(Services().screen()->title(), "BEST SCORE") << "signed in: the board itself";
}

TEST_F(SocialManagerTest, ScoresAreReportedOnlyWhenSignedInAndNeverBelowZero) {
    SocialManager& social = Start();
    // An optional tells a handler that was never called from one that was called with false.
    std::optional<bool> reported;
    social.SetLeaderBoard("board.score", 500, [&](bool ok) { reported = ok; });
    world.StepSeconds(0.2);
    EXPECT_FALSE(reported.has_value()) << "signed out: dropped, the handler not called";
    EXPECT_TRUE(log.Has("Orrin SetLeaderBoard id:board.score, value:500"));

    social.SigninSocialServices();
    world.StepSeconds(0.2);
    social.SetLeaderBoard("board.score", 500, [&](bool ok) { reported = ok; });
    world.StepSeconds(0.2);
    EXPECT_EQ(reported, true);
    EXPECT_EQ(Services().records().Best("board.score"), 500);
    // A score of -40 arrives as 0. The call also shows that the handler may be left out.
    social.SetLeaderBoard("board.coins", -40);
    world.StepSeconds(0.2);
    EXPECT_EQ(Services().records().Best("board.coins"), 0);
    // `reported` still holds true from the accepted score, so false below proves that the handler
    // was called for the unknown board.
    social.SetLeaderBoard("board.unknown", 10, [&](bool ok) { reported = ok; });
    world.StepSeconds(0.2);
    EXPECT_EQ(reported, false);

    social.ShowLeaderBoard("board.score", false);
    world.Step();
    const auto& rows = Services().screen()->rows();
    // Ada's 900 from the sandbox text ranks above the 500 reported here, which puts the player
    // second.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].left, "1.  Ada");
    EXPECT_EQ(rows[1].left, "2.  You");
    EXPECT_EQ(rows[1].right, "500");
    EXPECT_TRUE(rows[1].highlighted);
}

TEST_F(SocialManagerTest, AnAchievementIsUnlockedOnceWhenItsValueIsReached) {
    SocialManager& social = Start(R"({"IsStartGameServicesWhenStart": true})");
    // 9 is below the required 10, so nothing is reported and the stored flag stays 0. The next
    // call reaches 10 exactly, which is enough.
    social.CheckUnlockAchievement("ach.first", 9, 10);
    world.StepSeconds(0.2);
    EXPECT_FALSE(Services().records().AchievementOf("ach.first").unlocked);
    EXPECT_EQ(store.GetInt("ach.first"), 0);
    social.CheckUnlockAchievement("ach.first", 10, 10);
    world.StepSeconds(0.2);
    EXPECT_TRUE(Services().records().AchievementOf("ach.first").unlocked);
    // The settings key is the achievement's id itself, and 1 marks it as done. This flag outlives
    // the call and goes with the next call reporting nothing.
    EXPECT_EQ(store.GetInt("ach.first"), 1);
    log.lines.clear();
    // Logging is switched on so that a missing line means there was no report, not that the log
    // was silent.
    Log::SetEnabled(true);
    social.CheckUnlockAchievement("ach.first", 10, 10);
    world.StepSeconds(0.2);
    EXPECT_FALSE(log.Has("game services: achievement 'ach.first'")) << "not reported again";

    // 4 + 7 = 11 passes the 10 steps needed. Neither call would be enough alone, so the increments
    // must add up.
    social.IncrementAchievement("ach.steps", 4);
    social.IncrementAchievement("ach.steps", 7);
    world.StepSeconds(0.2);
    EXPECT_TRUE(Services().records().AchievementOf("ach.steps").unlocked);
    social.ShowAchievementsUI();
    world.Step();
    ASSERT_NE(Services().screen(), nullptr);
    EXPECT_EQ(Services().screen()->rows()[1].right, "Unlocked");
}

TEST_F(SocialManagerTest, AShareWithoutAMessageInvitesToTheStorePageAndAttachesAFreshCapture) {
    SocialManager& social = Start();
    // Has to be in the world before ShareNative, which asks for a capture through its last
    // argument.
    world->AddModule(std::make_unique<FakeCapture>());
    bool completed = false;
    EventToken shared = SocialManager::OnShareNativeCompleted.Subscribe([&](bool ok) { completed = ok; });
    // With text, subject and link all empty, the message becomes the store invitation and the
    // subject falls back to the product name.
    social.ShareNative("", "", "", ETypeAppShare::Twitter, true);
    world.Step(4);
    ASSERT_EQ(Share().sharedCount(), 1);
    const ShareRequest& request = Share().last();
    EXPECT_EQ(request.text, "Join with me and play " + Application::productName() +
                                " at here https://play.google.com/store/apps/details?id=" +
                                Application::identifier() + ".");
    EXPECT_EQ(request.subject, Application::productName());
    EXPECT_EQ(request.targetPackage, "") << "no such app on the desktop";
    const std::string capture = SdkServices::Of(world.world()).cacheFolder() + "/CaptureScreen.png";
    EXPECT_EQ(request.filePath, capture);
    EXPECT_TRUE(std::filesystem::exists(capture));
    EXPECT_TRUE(completed);
    EXPECT_EQ(static_cast<OnScreenToast&>(SdkServices::Of(world.world()).toast()).showing(),
              DesktopShare::kCopiedMessage);
    // Deleted so that a later run cannot find this file and pass the exists check without a new
    // capture.
    std::filesystem::remove(capture);

    // With a trailer link set and a message given, the text ends in the video line and a hashtag
    // made from the product name, not in the store invitation.
    social.socialSettingInfo.LinkTrailer = "https://video.example/t";
    // The control characters 0x07 and 0x1b are removed from the text, while the printable "[31m"
    // after the second one stays. The tab in the subject is kept. As no capture is asked for, the
    // file path must be empty and not the one from the share before.
    social.ShareNative("", "Top\x07 score\x1b[31m!", "My\tgame", ETypeAppShare::None, false);
    world.Step(3);
    EXPECT_EQ(Share().last().text, "Top score[31m! Watch short video with us: https://video.example/t #" +
                                       Application::productName());
    EXPECT_EQ(Share().last().subject, "My\tgame");
    EXPECT_EQ(Share().last().filePath, "");
}

TEST_F(SocialManagerTest, LinksGoThroughTheUrlOpenerAndEmptyOnesOpenNothing) {
    SocialManager& social = Start(R"({"LinkPolicy": "https://example.com/privacy",
        "StoreGameInfos": [{"StorePublishType": 0, "MailTo": "apple@example.com"},
                           {"StorePublishType": 1, "UrlDeveloperOnStore": "https://store.example/dev",
                            "MailTo": "help@example.com"}]})");
    social.OpenLinkPolicy();
    social.OpenLinkTerms();
    social.OpenLinkDeveloper();
    social.OpenRateGame();
    social.SendMail("", "", "", "");
    social.ShareTwitter("chicken");
    const std::vector<std::string>& opened = Opened();
    // Six calls but five links: OpenLinkTerms has no address and adds nothing, so the indices
    // below skip it.
    ASSERT_EQ(opened.size(), 5u);
    EXPECT_EQ(opened[0], "https://example.com/privacy");
    EXPECT_EQ(opened[1], "https://store.example/dev");
    EXPECT_EQ(opened[2], "https://play.google.com/store/apps/details?id=" + Application::identifier());
    const std::string subject =
        SocialManager::EscapeURL(Application::productName() + " [" + Application::version() + "] Support");
    // rfind with start position 0 can only match at the very beginning, which makes it a prefix
    // check. The rest of the mail body depends on the device and is not compared in full.
    EXPECT_EQ(opened[3].rfind("mailto:help@example.com?subject=" + subject + "&body=", 0), 0u) << opened[3];
    EXPECT_NE(opened[3].find("Device%3A"), std::string::npos) << "the body says what the device is";
    EXPECT_EQ(opened[4].rfind("https://twitter.com/intent/tweet?url=https%3A%2F%2Fplay.google.com", 0), 0u)
        << opened[4];
    EXPECT_NE(opened[4].find("chicken%20shooter"), std::string::npos) << opened[4];
    // A space becomes %20 and not a plus sign, and a real plus is escaped, so the two cannot be
    // confused when the link is read.
    EXPECT_EQ(SocialManager::EscapeURL("a b+c"), "a%20b%2Bc");
}

}  // namespace
}  // namespace henstorm
