/*
 * Carries the failed or won run's figures from the game manager to an end panel, and remembers
 * which player it started the count on. The stop therefore reaches that same player, and clearing
 * the reference makes a second stop do nothing.
 */
#include "meta/EndPanelRun.h"

#include "gameplay/GameManagerBehavior.h"
#include "meta/FXSound.h"

namespace henstorm {

void EndPanelRun::Take(const GameManagerBehavior* manager) {
    score = manager ? manager->score : 0;
    time = manager ? manager->time : 0;
    level = manager ? manager->scenesValue : 0;
}

FXSound* EndPanelRun::StartCountSound() {
    FXSound* player = FXSound::FindInScene();
    countPlayer_ = player;
    if (player) player->Sound_Timecount();
    return player;
}

void EndPanelRun::StopCountSound() {
    if (FXSound* player = countPlayer_.Get()) player->SoundGunStop();
    countPlayer_ = nullptr;
}

}  // namespace henstorm
