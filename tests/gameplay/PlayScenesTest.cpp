/*
 * Covers the in-game buttons and keys: pausing and resuming with their effect on sound, the reset
 * of the ship, the change of gun type and the gun's sound loop. PlayScenesTest sets up music and
 * effect players on a null audio output, which lets the tests ask what is sounding.
 * PlayScenesKeysTest adds scripted input and a working pause panel on top. Control runs from a
 * button or key to PlayScenes, which opens the panel, and back through the resume button of
 * PauseInGame. The pause flag, the time scale and Player::instance are static and shared by these
 * parts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "RunFixture.h"
#include "gameplay/GunShotStype1.h"
#include "gameplay/PauseInGame.h"
#include "gameplay/PlayScenes.h"
#include "gameplay/Player.h"
#include "meta/FXSound.h"
#include "meta/Music.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioOutput.h"
#include "platform/input/InputModule.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/Button.h"

namespace henstorm::test {
namespace {

// The length is set before the lookup, so the tests decide how long a clip lasts: 60 seconds for
// the loops, 0.2 for the click.
const AudioClip* Clip(const char* name, float seconds) {
    AudioClipLibrary::Instance().SetLength(name, seconds);
    return AudioClipLibrary::Instance().Find(name);
}

// A play scene's buttons with both sound players playing.
class PlayScenesTest : public RunFixture {
protected:
    PlayScenesTest() {
        auto out = std::make_unique<NullAudioOutput>();
        // The mixer takes ownership below; the raw pointer stays usable for as long as the world
        // keeps that mixer.
        output = out.get();
        world->AddModule(std::make_unique<AudioMixer>(std::move(out)));
        music = &Speaker<Music>("Music", tune).musicAudioSource;
        FXSound& fx = Speaker<FXSound>("FXSound", hum);
        fx.ButtonClick = click;
        effects = &fx.fxSound;

        // Inactive until the button and panel are assigned, so PlayScenes finds both when it
        // starts.
        GameObject& object = world->CreateObject("PlayScenes", nullptr, false);
        buttons = &object.AddComponent<PlayScenes>();
        buttons->btn_Pause = &world->CreateObject("btn_Pause").AddComponent<Button>();
        buttons->panel_Pause = &world->CreateObject("panel_Pause", nullptr, false);
        object.SetActive(true);
        world.Step();
    }

    // A started player whose source loops `clip`.
    template <class Player>
    Player& Speaker(const char* name, const AudioClip* clip) {
        // The clip and the loop flag must be set before activation, because the source and its
        // player start then.
        GameObject& object = world->CreateObject(name, nullptr, false);
        auto& source = object.AddComponent<AudioSource>();
        source.clip = clip;
        source.SetLoop(true);
        auto& player = object.AddComponent<Player>();
        object.SetActive(true);
        return player;
    }

    NullAudioOutput* output = nullptr;
    // The clips are member initializers and so exist before the constructor body hands them to the
    // speakers.
    const AudioClip* tune = Clip("PlayScenesTest.tune", 60);
    const AudioClip* hum = Clip("PlayScenesTest.hum", 60);
    const AudioClip* click = Clip("PlayScenesTest.click", 0.2f);
    // Points at the reference inside the player, not at the source, so each check reads whatever
    // source the player holds at that moment.
    ComponentRef<AudioSource>* music = nullptr;
    ComponentRef<AudioSource>* effects = nullptr;
    PlayScenes* buttons = nullptr;
};

TEST_F(PlayScenesTest, ThePauseButtonStopsTheSoundClicksAndFreezesTheGame) {
    ASSERT_TRUE((*music)->isPlaying());
    // A negative ClipVolume marks a clip that is not sounding. This check proves the hum was
    // running, or its silence after the press would mean nothing.
    ASSERT_GE(output->ClipVolume(hum), 0.0f);
    buttons->btn_Pause->Press();

    EXPECT_EQ(PlayScenes::CheckPaused, 1);
    EXPECT_FALSE((*music)->isPlaying());
    EXPECT_LT(output->ClipVolume(hum), 0.0f) << "the effect source was stopped";
    // The loop silent and the click sounding at the same moment fixes the order: the click has to
    // outlast the stop.
    EXPECT_GE(output->ClipVolume(click), 0.0f) << "then the click";
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(buttons->panel_Pause->activeSelf());
}

// The pause panel with its resume button, as the scenes build it.
class PlayScenesKeysTest : public PlayScenesTest {
protected:
    PlayScenesKeysTest() {
        auto scripted = std::make_unique<ScriptedInput>();
        // Kept before the input module takes ownership, so the tests can go on feeding keys and
        // focus changes.
        keys = scripted.get();
        world->AddModule(std::make_unique<InputModule>(std::move(scripted)));
        GameObject& panelObject = *buttons->panel_Pause.Get();
        // The panel is still inactive here, so PauseInGame gets its references before its first
        // frame, which comes with the first pause.
        auto& pause = panelObject.AddComponent<PauseInGame>();
        pause.panel_Pause = &panelObject;
        pause.btn_Resume = &world->CreateObject("btn_Resume", &panelObject).AddComponent<Button>();
        // Counts presses of the button itself, which tells a key that goes through the button from
        // one that opens the panel some other way.
        buttons->btn_Pause->onClick.AddListener([this] { ++pausePresses; });
    }
    // The flag and the panel must agree; one without the other does not count as paused.
    bool Paused() const { return PlayScenes::CheckPaused == 1 && buttons->panel_Pause->activeSelf(); }

    ScriptedInput* keys = nullptr;
    int pausePresses = 0;
};

// Each key makes a full round of pause and resume, so the second key starts from a running game.
// Two keys give two pause presses, since resuming does not go through the pause button.
TEST_F(PlayScenesKeysTest, ThePauseKeysPressThePauseButtonAndThenResume) {
    for (KeyCode key : {KeyCode::P, KeyCode::Escape}) {
        SCOPED_TRACE(KeyName(key));
        keys->PressKey(key);
        world.Step();
        EXPECT_TRUE(Paused());
        EXPECT_EQ(Time::timeScale(), 0.0f);
        world.Step(3);
        EXPECT_TRUE(Paused()) << "held down once, it pauses once";
        keys->PressKey(key);
        world.Step();
        EXPECT_FALSE(Paused()) << "the second press resumes";
        EXPECT_EQ(Time::timeScale(), 1.0f);
    }
    EXPECT_EQ(pausePresses, 2) << "through the pause button, like a click";
}

TEST_F(PlayScenesKeysTest, AFocusLossPausesARunningLevelOnly) {
    keys->SetFocus(false);
    world.Step();
    EXPECT_TRUE(Paused());
    keys->SetFocus(true);
    world.Step();
    EXPECT_TRUE(Paused()) << "getting the focus back leaves the panel open";

    // The panel has had a frame by now, so its resume button is bound.
    buttons->panel_Pause->GetComponent<PauseInGame>()->btn_Resume->Press();
    buttons->btn_Pause->gameObject().SetActive(false);  // an end panel is open
    // The focus was given back above, so this is a new loss. With the pause button hidden, neither
    // the loss nor the P key may pause, and the count stays at the one press from the first loss.
    keys->SetFocus(false);
    keys->PressKey(KeyCode::P);
    world.Step();
    EXPECT_FALSE(Paused());
    EXPECT_EQ(pausePresses, 1);
}

// The ship begins inactive and away from its start, so both the activation and the move to (0, -3,
// 0) must come from UpLevel.
TEST_F(PlayScenesTest, UpLevelPutsTheShipBackAtItsStart) {
    GameObject& ship = world->CreateObject("ship root", nullptr, false);
    ship.transform().SetPosition({2, 4, 0});
    buttons->Player_Ingame = &ship;
    buttons->UpLevel();
    EXPECT_TRUE(ship.activeSelf());
    EXPECT_EQ(ship.transform().position(), (Vector3{0, -3, 0}));
}

TEST_F(PlayScenesTest, ChangeStypeCyclesTheShipsGunType) {
    GameObject& shipObject = world->CreateObject("Player", nullptr, false);
    Player& ship = shipObject.AddComponent<Player>();
    for (int i = 0; i < 3; ++i) ship.StypeGun.push_back(&world->CreateObject("gun", &shipObject, false));
    shipObject.SetActive(true);
    Player::instance = &ship;  // the ship's first frame would set it

    struct Case {
        int mounted, next;
    };
    // With three guns the type goes 0, 1, 2 and back to 0. A value such as 7, which matches no
    // gun, is left as it is.
    for (const Case& c : {Case{0, 1}, Case{1, 2}, Case{2, 0}, Case{7, 7}}) {
        SCOPED_TRACE(c.mounted);
        ship.numberStypeLast = c.mounted;
        const int fireLevel = ship.valuegun;
        buttons->ChangeStype();
        EXPECT_EQ(ship.numberStypeLast, c.next);
        EXPECT_EQ(ship.valuegun, fireLevel) << "a change of type, not an upgrade";
    }
}

// The mounted gun's loop on the sound-effect player's gun source: silent under the pause panel, back
// on resume, and silent for good once the ship is destroyed or the level won.
TEST_F(PlayScenesTest, TheGunLoopStopsForThePauseAndTheEndOfTheRun) {
    FXSound& fx = *FXSound::THIS;
    // The gun loop has a source of its own under the effect player, so it can be checked apart
    // from the other effects.
    fx.SoundGun = &world->CreateObject("GunSound", &fx.gameObject()).AddComponent<AudioSource>();
    fx.PlayerGun1 = Clip("PlayScenesTest.gun", 1);
    GameObject& panelObject = *buttons->panel_Pause.Get();
    auto& pause = panelObject.AddComponent<PauseInGame>();
    pause.panel_Pause = &panelObject;
    pause.btn_Resume = &world->CreateObject("btn_Resume", &panelObject).AddComponent<Button>();

    enum class End { ShipDestroyed, Victory };
    // Each round builds its own manager and ship and destroys them at the end, so the second way
    // of ending starts from a clean state. The pause panel and the sound players are shared by
    // both rounds.
    for (End end : {End::ShipDestroyed, End::Victory}) {
        SCOPED_TRACE(end == End::Victory ? "victory" : "ship destroyed");
        GameManagerBehavior& manager = Manager(1, GameState::AdventureScene);
        // Inactive until the guns are wired up. Activating the root then starts the ship and its
        // one active gun together.
        GameObject& root = world->CreateObject("PlayerShip", nullptr, false);
        GameObject& body = world->CreateObject("Player", &root);
        Player& ship = body.AddComponent<Player>();
        GameObject& gun = world->CreateObject("Gun0", &body);
        gun.AddComponent<GunShotStype1>().Player = body;
        ship.StypeGun = {gun, world->CreateObject("Gun1", &body, false),
                         world->CreateObject("Gun2", &body, false)};
        root.SetActive(true);
        // The first frame sets Player::instance and starts the gun loop, both needed by the checks
        // that follow.
        world.Step();
        ASSERT_EQ(Player::instance, &ship);
        ASSERT_TRUE(fx.SoundGun->isPlaying());
        EXPECT_EQ(fx.SoundGun->clip, fx.PlayerGun1);

        buttons->btn_Pause->Press();
        // Several frames show that the gun does not restart its loop under the panel; they also
        // let the panel bind its resume button.
        world.Step(3);
        EXPECT_FALSE(fx.SoundGun->isPlaying()) << "paused";
        pause.btn_Resume->Press();
        world.Step();
        EXPECT_TRUE(fx.SoundGun->isPlaying()) << "resumed";

        if (end == End::ShipDestroyed)
            root.SetActive(false);
        else
            manager.Victory();
        // More than one frame, so a gun that started the loop again after the end would be caught.
        world.Step(3);
        EXPECT_FALSE(fx.SoundGun->isPlaying()) << "the run is over";
        // Destroying the root takes the body and guns with it. The step below completes the
        // removal before the next round creates its own ship.
        GameObject::Destroy(&root);
        GameObject::Destroy(&manager.gameObject());
        world.Step();
    }
}

TEST_F(PlayScenesTest, ResumeClosesThePanelAndLetsTheGameAndItsMusicRunAgain) {
    GameObject& panelObject = *buttons->panel_Pause.Get();
    auto& pause = panelObject.AddComponent<PauseInGame>();
    pause.panel_Pause = &panelObject;
    pause.btn_Resume = &world->CreateObject("btn_Resume", &panelObject).AddComponent<Button>();
    buttons->btn_Pause->Press();
    world.Step();  // the panel's first frame binds its buttons

    pause.btn_Resume->Press();
    EXPECT_EQ(PlayScenes::CheckPaused, 0);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(panelObject.activeSelf());
    EXPECT_TRUE((*music)->isPlaying()) << "the tune starts again";

    // No frame runs between this pause and the resume: the binding made in the panel's first frame
    // must survive closing and reopening.
    buttons->btn_Pause->Press();
    pause.btn_Resume->Press();
    EXPECT_EQ(Time::timeScale(), 1.0f) << "the second pause resumes too";
}

}  // namespace
}  // namespace henstorm::test
