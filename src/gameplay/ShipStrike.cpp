/*
 * Resolves a fatal contact with the ship. A raised shield is spent and ends the matter there;
 * otherwise the ship's hierarchy goes inactive, the game manager is told, and the death sound and
 * an optional explosion follow. StrikeWhileRunning filters by tag and by the manager's gameOver
 * flag before calling Strike, which sets that flag, so later bullets are turned away. Strike
 * itself checks neither tag nor flag.
 */
#include "gameplay/ShipStrike.h"

#include "gameplay/GameManagerBehavior.h"
#include "gameplay/Player.h"
#include "meta/DecoInMain.h"
#include "meta/FXSound.h"
#include "meta/Music.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/physics/Collider2D.h"
#include "platform/pool/Pool.h"
#include "platform/scene/Prefab.h"
#include "platform/sdk/SdkServices.h"

namespace henstorm {

namespace {
constexpr int kDeathClips = 3;

// A collider without a Player component counts as unshielded. Clearing saveZone is what spends the
// shield, so the next hit is fatal even if the shield object no longer exists.
bool AbsorbedByShield(GameObject& shipCollider) {
    Player* ship = shipCollider.GetComponent<Player>();
    if (!ship || !ship->saveZone) return false;
    ship->saveZone = false;
    if (GameObject* shield = ship->SaveZone.Get()) shield->SetActive(false);
    return true;
}

void PlayDeathSound(bool stopAudio) {
    if (stopAudio) {
        if (Music::THIS && Music::THIS->musicAudioSource) Music::THIS->musicAudioSource->Stop();
        if (FXSound::THIS && FXSound::THIS->fxSound) FXSound::THIS->fxSound->Stop();
    }
    const int clip = Random::Range(0, kDeathClips - 1);
    // A roll past the end of PlayerDie stays silent: with two clips loaded, a roll of 2 plays
    // nothing.
    if (FXSound::THIS && clip < static_cast<int>(FXSound::THIS->PlayerDie.size()))
        FXSound::PlayOneShot(FXSound::THIS->PlayerDie[static_cast<std::size_t>(clip)]);
}

// Every hit on the ship, shielded or not, shakes the device while the home screen's switch is on.
void VibrateIfOn(GameObject& shipCollider) {
    if (DecoInMain::CheckVibrate == 1) SdkServices::Of(shipCollider.world()).haptics().Vibrate();
}
}  // namespace

bool ShipStrike::IsShip(const Collider2D& other) { return other.gameObject().CompareTag("Player"); }

void ShipStrike::Strike(GameObject& shipCollider, GameManagerBehavior* gameManager,
                        const ShipStrikeOptions& options) {
    VibrateIfOn(shipCollider);
    if (AbsorbedByShield(shipCollider)) return;

    // Read before the ship is switched off and the manager runs, so the explosion appears where
    // the hit happened.
    const Vector3 where = shipCollider.transform().position();
    Transform* root = shipCollider.transform().parent();
    (root ? root->gameObject() : shipCollider).SetActive(false);
    if (gameManager) {
        gameManager->LevelFailedUIController();
        gameManager->gameOver = true;
    }
    PlayDeathSound(options.stopAudio);
    if (options.explosion) Pool::Spawn(*options.explosion, where);
}

bool ShipStrike::StrikeWhileRunning(const Collider2D& other, GameManagerBehavior* gameManager,
                                    const ShipStrikeOptions& options) {
    if (!IsShip(other)) return false;
    if (gameManager && gameManager->gameOver) return false;
    Strike(other.gameObject(), gameManager, options);
    return true;
}

}  // namespace henstorm
