/*
 * Steps a boss's shot controller through game time and checks how its attacks come on, hand over
 * and pause. The fixture leaves the controller object off, so a test picks the moment it starts:
 * three tests switch it on themselves and the last lets the arming component do it. An attack is
 * on stage while its own object is active, and the tests follow the controller's progress through
 * those flags.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BossFixture.h"
#include "gameplay/WaitBossBeginGun.h"
#include "meta/Music.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"

namespace henstorm::test {
namespace {

// The boss's controller with two quick attacks (one aimed shot each) and the music player with six
// tunes, the last the boss tune.
class BulletBossControlTest : public BossFixture {
protected:
    BulletBossControlTest() {
        first = &Attack(12);
        second = &Attack(2);
        // The music object stays off until its list is filled, so it goes live with all six tunes
        // in place.
        GameObject& musicObject = world->CreateObject("Music", nullptr, false);
        musicObject.AddComponent<AudioSource>();
        Music& music = musicObject.AddComponent<Music>();
        for (int i = 0; i < 6; ++i) {
            const std::string name = "BulletBossControlTest.tune" + std::to_string(i);
            AudioClipLibrary::Instance().SetLength(name, 60);
            music.music.push_back(AudioClipLibrary::Instance().Find(name));
        }
        musicObject.SetActive(true);
        Frames(1);
    }

    static bool OnStage(const BossShot* attack) { return attack->gameObject().activeSelf(); }

    BossShot* first = nullptr;
    BossShot* second = nullptr;
};

TEST_F(BulletBossControlTest, SwitchingOnPlaysTheBossTuneAndTheFirstAttack) {
    controllerObject->SetActive(true);
    AudioSource* source = Music::THIS->musicAudioSource.Get();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->clip, Music::THIS->music[5]);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->loop());
    EXPECT_TRUE(OnStage(first));
    EXPECT_FALSE(OnStage(second));
}

TEST_F(BulletBossControlTest, AttacksFollowEachOtherTwoSecondsApartAndCycle) {
    controllerObject->SetActive(true);
    std::vector<std::pair<std::string, float>> onStage;  // each attack as it comes on, with the time
    // Starting from "first" keeps the opening attack out of the list, so entry 0 is the first
    // handover. Frames with neither attack on give an empty name, which is remembered but not
    // recorded.
    std::string current = "first";
    for (int frame = 0; frame < 100; ++frame) {
        Frames(1);
        std::string now = OnStage(first) ? "first" : OnStage(second) ? "second" : "";
        if (now != current && !now.empty()) onStage.emplace_back(now, Time::time());
        current = now;
    }
    ASSERT_GE(onStage.size(), 3u);
    EXPECT_EQ(onStage[0].first, "second");
    EXPECT_EQ(onStage[1].first, "first") << "after the last attack the list starts over";
    EXPECT_EQ(onStage[2].first, "second");
    // Each attack's one volley goes out on its first frames; then the pause.
    const float gap = onStage[1].second - onStage[0].second;
    EXPECT_GE(gap, BulletBossControl::kPauseSeconds);
    EXPECT_LE(gap, BulletBossControl::kPauseSeconds + 4 * kFrame);
}

TEST_F(BulletBossControlTest, NoSwitchWhileTheShipIsDestroyed) {
    controllerObject->SetActive(true);
    // Setting the flag by hand leaves the missing ship as the only thing holding back the switch
    // during the 40 frames (5 s).
    controller->spawnedAll = true;
    ship->transform().parent()->gameObject().SetActive(false);
    Frames(40);
    EXPECT_TRUE(OnStage(first));
    EXPECT_EQ(controller->count, 0);
    ship->transform().parent()->gameObject().SetActive(true);
    Frames(1);
    EXPECT_FALSE(OnStage(first)) << "taken off as soon as the ship is back";
}

TEST_F(BulletBossControlTest, TheBossArmsItsGunsFourSecondsAfterItArrives) {
    GameObject& holder = world->CreateObject("BossBody", nullptr, false);
    // The holder is still off here, so the controller is assigned before the countdown can begin.
    holder.AddComponent<WaitBossBeginGun>().shotBoss = controllerObject;
    holder.SetActive(true);
    const float arrived = Time::time();
    // If the controller never comes on, this stays at -1 and the lower bound below fails.
    float armed = -1;
    for (int frame = 0; frame < 60 && armed < 0; ++frame) {
        Frames(1);
        if (controllerObject->activeSelf()) armed = Time::time();
    }
    EXPECT_GE(armed - arrived, WaitBossBeginGun::kDelaySeconds);
    EXPECT_LE(armed - arrived, WaitBossBeginGun::kDelaySeconds + 2 * kFrame);
}

}  // namespace
}  // namespace henstorm::test
