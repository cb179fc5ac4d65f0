/*
 * Exercises the music and effects players and the scene tracker, mostly for the rule that one
 * instance lives on while a later copy destroys itself. The typed tests run the same checks on
 * both players, reaching what differs between them through a traits template, and build players
 * either from two code-made scenes or straight in the world. The effects player also has a fixture
 * of its own that checks which source each sound uses. Steps matter throughout: a player takes the
 * shared THIS slot when the world steps after its creation, not when it is created.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "meta/FXSound.h"
#include "meta/Music.h"
#include "meta/TrackingSceneController.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioOutput.h"
#include "platform/engine/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/store/SettingsStore.h"
#include "support/CodeScenes.h"
#include "support/TestWorld.h"

namespace henstorm::test {
namespace {

// The length is set before the lookup, so the clip handed out already has it. The library is
// reached through one shared instance, hence the suite's name in front of each clip name.
const AudioClip* Clip(const std::string& name, float seconds = 30) {
    AudioClipLibrary::Instance().SetLength(name, seconds);
    return AudioClipLibrary::Instance().Find(name);
}

// What the single-instance tests need to know of each player.
template <class Player>
struct PlayerTraits;
// The general template has no body, so adding a player to the typed list without a specialization
// fails to compile.
template <>
struct PlayerTraits<Music> {
    static constexpr const char* kSwitch = "Music";
    // Returned by reference, so a test compares the live slot and not a copy of it.
    static InstanceSlot<Music>& This() { return Music::THIS; }
    static AudioSource* Source(Music& player) { return player.musicAudioSource.Get(); }
};
template <>
struct PlayerTraits<FXSound> {
    static constexpr const char* kSwitch = "Sound";
    static InstanceSlot<FXSound>& This() { return FXSound::THIS; }
    static AudioSource* Source(FXSound& player) { return player.fxSound.Get(); }
};

template <class Player>
class SoundPlayerTest : public ::testing::Test {
protected:
    using Traits = PlayerTraits<Player>;

    // The scene builders capture the fixture and fill `first` or `second` when their scene loads;
    // until then both stay null. Index 0 is "First".
    SoundPlayerTest() {
        world.UseSettings(store);
        auto scenes = std::make_unique<CodeScenes>();
        scenes->scenes = {{"First", [this](World& w) { first = &Make(w, "first tune"); }},
                          {"Second", [this](World& w) { second = &Make(w, "second tune"); }}};
        world->SetSceneSource(std::move(scenes));
    }

    // A player whose source starts its own clip when it wakes, as a scene's player does.
    Player& Make(World& w, const std::string& tune) {
        // Inactive until fully built, so that the source wakes with its clip and loop flag in
        // place.
        GameObject& object = w.CreateObject("Player object", nullptr, false);
        auto& source = object.AddComponent<AudioSource>();
        source.clip = Clip("SoundPlayerTest." + tune);
        source.SetLoop(true);
        auto& player = object.AddComponent<Player>();
        object.SetActive(true);
        return player;
    }

    // Declared before the world, so it is destroyed after the world that uses it.
    SettingsStore store;
    TestWorld world;
    Player* first = nullptr;
    // Dangles once the copy has removed itself, so the test follows the copy through a
    // ComponentRef.
    Player* second = nullptr;
};

using Players = ::testing::Types<Music, FXSound>;
TYPED_TEST_SUITE(SoundPlayerTest, Players);

TYPED_TEST(SoundPlayerTest, TheFirstPlayerSurvivesSceneLoadsAndALaterCopyRemovesItself) {
    using Traits = typename TestFixture::Traits;
    ASSERT_TRUE(this->world->LoadSceneNow(0));
    this->world.Step();
    ASSERT_EQ(Traits::This(), this->first);
    // The reference turns false when its component is destroyed, which a raw pointer could not
    // show.
    ComponentRef<TypeParam> first(this->first);
    EXPECT_TRUE(this->first->gameObject().longLived());

    ASSERT_TRUE(this->world->LoadScene("Second"));
    this->world.Step();  // the load happens at the end of this frame
    ComponentRef<TypeParam> second(this->second);
    // The copy has been loaded but has not yet removed itself; without this check, a scene that
    // failed to load would pass for a copy that went away.
    ASSERT_TRUE(second);
    // Gives the copy frames in which to start, find the slot taken and destroy itself.
    this->world.Step(3);

    EXPECT_FALSE(second) << "the later copy is gone";
    ASSERT_TRUE(first);
    EXPECT_EQ(Traits::This(), first.Get());
    AudioSource* source = Traits::Source(*first.Get());
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->isPlaying()) << "the first player plays on";
    // The first player also keeps its own tune: the copy's "second tune" is not handed over.
    EXPECT_EQ(source->clip->name, "SoundPlayerTest.first tune");
}

TYPED_TEST(SoundPlayerTest, TheSourceTakesItsVolumeFromTheStoredSwitch) {
    using Traits = typename TestFixture::Traits;
    // -1: a fresh save, where the switch was never set: it is on.
    for (int stored : {-1, 0, 1}) {
        SCOPED_TRACE(stored);
        // The three rounds, -1, 0 and 1, expect volumes 1, 0 and 1: a missing key counts as on.
        if (stored < 0)
            this->store.DeleteKey(Traits::kSwitch);
        else
            this->store.SetInt(Traits::kSwitch, stored);
        TypeParam& player = this->Make(this->world.world(), "tune");
        this->world.Step();
        ASSERT_NE(Traits::Source(player), nullptr);
        EXPECT_FLOAT_EQ(Traits::Source(player)->volume(), stored == 0 ? 0.0f : 1.0f);
        // Each round has to empty the slot, or the next round's player would be a later copy and
        // remove itself.
        GameObject::Destroy(&player.gameObject());
        this->world.Step();
        EXPECT_EQ(Traits::This(), nullptr) << "a destroyed player is no longer the live one";
    }
}

// The sound-effect player's gun source and effect source, with a silent output to look into.
class FXSoundTest : public ::testing::Test {
protected:
    // Two sources share one object. The gun source is linked by hand, while the player fills in
    // `fxSound` itself. The world is not stepped here, so each test begins with a player that is
    // active but has not started.
    FXSoundTest() {
        auto out = std::make_unique<NullAudioOutput>();
        output = out.get();
        world->AddModule(std::make_unique<AudioMixer>(std::move(out)));
        GameObject& object = world->CreateObject("FXSound", nullptr, false);
        auto& effects = object.AddComponent<AudioSource>();
        effects.playOnAwake = false;
        // Gives the effect source something to play when a test calls Play on it directly.
        effects.clip = Clip("FXSoundTest.hum");
        auto& gun = object.AddComponent<AudioSource>();
        gun.playOnAwake = false;
        player = &object.AddComponent<FXSound>();
        player->SoundGun = &gun;
        player->PlayerGun1 = Clip("FXSoundTest.gun1");
        player->PlayerGun2 = Clip("FXSoundTest.gun2");
        player->PlayerGun3 = Clip("FXSoundTest.gun3");
        player->FinishCountCoins = Clip("FXSoundTest.count");
        player->PlayerWin = Clip("FXSoundTest.win");
        player->ButtonClick = Clip("FXSoundTest.click", 0.2f);
        object.SetActive(true);
    }

    TestWorld world;
    NullAudioOutput* output = nullptr;
    FXSound* player = nullptr;
};

TEST_F(FXSoundTest, GunSoundsLoopOnTheGunSource) {
    struct Case {
        const char* method;  // as a scene or another component calls it
        const AudioClip* clip;
    };
    // The cases share one source, so each has to replace the clip the one before it left there.
    for (const Case& c :
         {Case{"Sound_GunStype1", player->PlayerGun1}, Case{"Sound_GunStype2", player->PlayerGun2},
          Case{"Sound_GunStype3", player->PlayerGun3}}) {
        SCOPED_TRACE(c.method);
        // The call goes by name, and a name the registry does not know fails here.
        ASSERT_TRUE(ComponentRegistry::CallMethod(*player, c.method));
        EXPECT_EQ(player->SoundGun->clip, c.clip);
        EXPECT_TRUE(player->SoundGun->isPlaying());
        EXPECT_TRUE(player->SoundGun->loop());
        world.StepSeconds(2);
        EXPECT_TRUE(player->SoundGun->isPlaying()) << "past the clip's length";
    }
    player->SoundGunStop();
    EXPECT_FALSE(player->SoundGun->isPlaying());
}

TEST_F(FXSoundTest, TheCountAndTheJingleUseTheGunSource) {
    // Looping is switched off first, since a gun sound would turn it on and the check below needs
    // a known value.
    player->SoundGun->SetLoop(false);
    player->Sound_Timecount();
    EXPECT_EQ(player->SoundGun->clip, player->FinishCountCoins);
    EXPECT_TRUE(player->SoundGun->isPlaying());
    EXPECT_FALSE(player->SoundGun->loop()) << "the count leaves looping alone";

    player->PlayerWinMethod();
    // ClipVolume is negative when no voice plays the clip, so zero or more means the jingle is
    // sounding, even if silently.
    EXPECT_GE(output->ClipVolume(player->PlayerWin), 0.0f) << "the jingle plays once over the count";
    // The jingle must not take over the source's clip, or the count would be cut off.
    EXPECT_EQ(player->SoundGun->clip, player->FinishCountCoins);
}

TEST_F(FXSoundTest, FindInSceneSeesAPlayerBeforeItHasStarted) {
    // The slot is still empty before the first step, yet a search of the scene finds the active
    // player.
    EXPECT_EQ(FXSound::THIS, nullptr);
    EXPECT_EQ(FXSound::FindInScene(), player);
    FXSound::PlayClick();
    EXPECT_LT(output->ClipVolume(player->ButtonClick), 0.0f) << "no click without a live player";

    // The step starts the player and fills the slot, so the same PlayClick call is heard from here
    // on.
    world.Step();
    EXPECT_EQ(FXSound::THIS, player);
    FXSound::PlayClick();
    EXPECT_GE(output->ClipVolume(player->ButtonClick), 0.0f);
    player->fxSound->Play();
    player->StopEffects();
    EXPECT_FALSE(player->fxSound->isPlaying());

    // The search skips inactive objects, so a switched-off player is not found even though it
    // still exists.
    player->gameObject().SetActive(false);
    EXPECT_EQ(FXSound::FindInScene(), nullptr);
}

TEST(TrackingSceneControllerTest, TheFirstTrackerStaysAndKeepsItsState) {
    TestWorld world;
    auto& first = world->CreateObject("tracker").AddComponent<TrackingSceneController>();
    // Unlike the sound players, the tracker holds the slot as soon as it is added, with no step
    // needed.
    ASSERT_EQ(TrackingSceneController::THIS, &first);
    EXPECT_TRUE(first.gameObject().longLived());
    EXPECT_EQ(TrackingSceneController::CurrentState(), GameState::HomeScene);
    // Differs from the initial HomeScene, so a copy that took over or reset the state would show
    // up below.
    first.gameState = GameState::AdventureScene;

    ObjectRef copy = world->CreateObject("tracker copy");
    copy->AddComponent<TrackingSceneController>();
    // The copy is destroyed during this step, after which the ObjectRef reads as false.
    world.Step();
    EXPECT_FALSE(copy);
    EXPECT_EQ(TrackingSceneController::THIS, &first);
    EXPECT_EQ(TrackingSceneController::CurrentState(), GameState::AdventureScene);
}

}  // namespace
}  // namespace henstorm::test
