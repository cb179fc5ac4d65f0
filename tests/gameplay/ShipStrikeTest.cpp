/*
 * Checks what happens when an enemy bullet touches the ship: whether the shield breaks or the ship
 * is destroyed, and what becomes of the music, the sound effects, the vibration and the bullet.
 * The fixture starts real music and effect players on looping clips, so that a test can see them
 * being cut. The parameterised test calls the bullet's trigger handler itself instead of waiting
 * for a collision, while the last two tests call ShipStrike directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "EnemyFixture.h"
#include "gameplay/BulletDuoiPlayer.h"
#include "gameplay/BulletEnemy.h"
#include "gameplay/ShipStrike.h"
#include "meta/DecoInMain.h"
#include "meta/FXSound.h"
#include "meta/Music.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioOutput.h"
#include "platform/sdk/CountingHaptics.h"
#include "platform/sdk/SdkServices.h"

namespace henstorm::test {
namespace {

// The length is set before the lookup, so the clip that Find returns already has one.
const AudioClip* Clip(const std::string& name) {
    AudioClipLibrary::Instance().SetLength(name, 30);
    return AudioClipLibrary::Instance().Find(name);
}

// Enemy bullets of both kinds against the ship, with the music and sound-effect players running.
class ShipStrikeTest : public EnemyFixture {
protected:
    // The music and sound switches are stored before the players are activated, so both find them
    // on when they start.
    ShipStrikeTest() {
        store.SetInt("Music", 1);
        store.SetInt("Sound", 1);
        music = &SoundPlayer<Music>("ShipStrikeTest.tune");
        // All five entries hold the same tune, so MusicPlays does not depend on which one is
        // picked.
        music->music.assign(5, Clip("ShipStrikeTest.tune"));  // the game manager starts a play tune
        effects = &SoundPlayer<FXSound>("ShipStrikeTest.effect");
        for (int i = 0; i < 3; ++i)
            effects->PlayerDie.push_back(Clip("ShipStrikeTest.die" + std::to_string(i)));
        Frames(1);
    }

    // The object stays inactive until the source has its clip and loop flag, so the player starts
    // with a complete source. Looping keeps the clip sounding until something stops it.
    template <class T>
    T& SoundPlayer(const std::string& clip) {
        GameObject& object = world->CreateObject("Sound player", nullptr, false);
        auto& source = object.AddComponent<AudioSource>();
        source.clip = Clip(clip);
        source.SetLoop(true);
        T& player = object.AddComponent<T>();
        object.SetActive(true);
        return player;
    }

    bool MusicPlays() const { return music->musicAudioSource && music->musicAudioSource->isPlaying(); }
    /// Whether a voice of `clip` is sounding.
    bool Sounding(const std::string& clip) {
        // With another kind of output the cast gives null and the answer is false. A volume of 0
        // still counts as sounding; only a negative value means there is no voice.
        auto* out = dynamic_cast<NullAudioOutput*>(&AudioMixer::Of(world.world()).output());
        return out && out->ClipVolume(AudioClipLibrary::Instance().Find(clip)) >= 0;
    }
    // Any of the three clips will do, as the tests do not fix which one is picked.
    bool DeathSounding() {
        return Sounding("ShipStrikeTest.die0") || Sounding("ShipStrikeTest.die1") ||
               Sounding("ShipStrikeTest.die2");
    }

    int Vibrations() {
        // The cast to a reference throws if the world has other haptics, so a wrong setup fails
        // loudly instead of reading as no vibration.
        return dynamic_cast<CountingHaptics&>(SdkServices::Of(world.world()).haptics()).vibrations();
    }

    Music* music = nullptr;
    FXSound* effects = nullptr;
};

enum class Kind { Straight, Homing };

// The kind, the shield and the run state set up the hit; the remaining flags are the expected
// results.
struct StrikeCase {
    const char* name;
    Kind kind;
    bool shielded;
    bool runOver;
    bool shipDestroyed;
    bool bulletSpent;
    bool effectsStop;  // the sound effects playing before the hit are cut
};

class ShipStrikeBullets : public ShipStrikeTest, public ::testing::WithParamInterface<StrikeCase> {};

TEST_P(ShipStrikeBullets, TheShieldTakesTheHitOtherwiseTheShipIsDestroyedUnlessTheRunIsOver) {
    const StrikeCase& c = GetParam();
    LoggedTemplate explosion("EF_PlayerDie");
    Player& ship = Ship();
    ship.transform().parent()->SetPosition({1, -3, -2});
    // The flag decides whether the ship is protected and the object is what the player sees, so
    // both are set here and both are checked after the hit.
    ship.saveZone = c.shielded;
    ship.SaveZone->SetActive(c.shielded);
    manager->gameOver = c.runOver;
    DecoInMain::CheckVibrate = 1;

    GameObject& object = world->CreateObject("EnemyBullet");
    Behaviour* bullet = nullptr;
    if (c.kind == Kind::Straight) {
        auto& straight = object.AddComponent<BulletEnemy>();
        straight.EF_PlayerDie = &explosion.prefab;
        straight.startPosition = {0, 3, 1};
        straight.targetPosition = {0, -7.5f, 1};
        bullet = &straight;
    } else {
        auto& homing = object.AddComponent<BulletDuoiPlayer>();
        homing.EF_PlayerDie = &explosion.prefab;
        // A long lifetime and no speed keep the homing bullet in place, so if it vanishes within
        // the one frame the hit is the cause.
        homing.timeDieBullet = 10;
        homing.speed = 0;
        bullet = &homing;
    }
    ObjectRef alive = object;
    // Both must be playing before the hit, or the later checks that they stopped would prove
    // nothing.
    ASSERT_TRUE(MusicPlays());
    ASSERT_TRUE(Sounding("ShipStrikeTest.effect"));

    bullet->OnTriggerEnter2D(Body(ship));

    EXPECT_EQ(ship.transform().parent()->gameObject().activeSelf(), !c.shipDestroyed);
    // A shield survives only when the run is already over; otherwise the hit uses it up.
    EXPECT_EQ(ship.saveZone, c.shielded && c.runOver) << "the shield breaks only on a hit";
    EXPECT_EQ(Shown(ship.SaveZone), c.shielded && c.runOver);
    EXPECT_EQ(manager->checkLevelFailedUIController, c.shipDestroyed ? 1 : 0) << "the level failed";
    EXPECT_EQ(explosion.positions.size(), c.shipDestroyed ? 1u : 0u);
    EXPECT_EQ(MusicPlays(), !c.shipDestroyed);
    EXPECT_EQ(Sounding("ShipStrikeTest.effect"), !c.effectsStop);
    EXPECT_EQ(DeathSounding(), c.shipDestroyed);
    EXPECT_EQ(Vibrations(), c.runOver ? 0 : 1) << "a hit vibrates, shielded or not";
    // The bullet's removal is checked after a frame, while the other results must hold as soon as
    // the handler returns.
    Frames(1);
    EXPECT_EQ(!alive, c.bulletSpent);
}

INSTANTIATE_TEST_SUITE_P(
    Hits, ShipStrikeBullets,
    ::testing::Values(StrikeCase{"StraightOnBareShip", Kind::Straight, false, false, true, true, true},
                      StrikeCase{"StraightOnShield", Kind::Straight, true, false, false, true, false},
                      StrikeCase{"StraightAfterTheRun", Kind::Straight, true, true, false, false, false},
                      StrikeCase{"HomingOnBareShip", Kind::Homing, false, false, true, true, false},
                      StrikeCase{"HomingOnShield", Kind::Homing, true, false, false, true, false},
                      StrikeCase{"HomingAfterTheRun", Kind::Homing, false, true, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A collider tagged "enemy" must be refused: the call returns false and the run goes on.
TEST_F(ShipStrikeTest, OnlyTheShipIsStruck) {
    GameObject& rock = world->CreateObject("Rock");
    rock.SetTag("enemy");
    EXPECT_FALSE(ShipStrike::StrikeWhileRunning(rock.AddComponent<CircleCollider2D>(), manager, {}));
    EXPECT_FALSE(manager->gameOver);
}

TEST_F(ShipStrikeTest, AHitVibratesOnlyWhileTheHomeScreensSwitchIsOn) {
    for (int on : {0, 1}) {
        DecoInMain::CheckVibrate = on;
        Player& ship = Ship();
        // The shield keeps this hit from ending the run, so the second pass still meets a running
        // game.
        ship.saveZone = true;
        // The counter runs on through both passes, so only the difference belongs to this hit.
        const int before = Vibrations();
        ShipStrike::Strike(Body(ship).gameObject(), manager, {});
        EXPECT_EQ(Vibrations() - before, on);
    }
}

}  // namespace
}  // namespace henstorm::test
