/*
 * Plays the gift pop-up as one routine: shake, burst, count, payment, congratulations, closing.
 * Reward starts it, and isRewarding holds off both a second Reward and Close until the
 * congratulations have been up for a second. The coins are stored and tallied midway, once the
 * count has finished, under whichever source was set on the controller by then. Both events are
 * static, so listeners hear from whichever pop-up opens or closes.
 */
#include "meta/RewardUIController.h"

#include <algorithm>
#include <string>

#include "meta/FXSound.h"
#include "meta/RewardBurstAnimation.h"
#include "meta/StoredProgress.h"
#include "platform/anim/Animator.h"
#include "platform/engine/ClassStatics.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/store/SettingsStore.h"

namespace henstorm {

HENSTORM_CLASS_STATICS(RewardUIController, [] {
    RewardUIController::RewardUIOpened.Clear();
    RewardUIController::RewardUIClosed.Clear();
})

void RewardUIController::Show(const ObjectRef& object, bool shown) {
    if (GameObject* o = object.Get()) o->SetActive(shown);
}

void RewardUIController::Reward(int amount) {
    if (isRewarding) return;
    StartRoutine(Rewarding(amount));
}

Routine RewardUIController::Rewarding(int amount) {
    RewardUIOpened();
    isRewarding = true;
    Show(congratsText, false);
    Show(reward, false);
    Show(sunburst, false);
    Show(animatedGiftBox, true);
    GameObject* box = animatedGiftBox.Get();

    const FXSound* sounds = FXSound::THIS;
    // Steps of 0.07 below 2.0 give 29 shakes, each with its own sound, or about two seconds.
    for (float shaken = 0; shaken < 2.0f; shaken += 0.07f) {
        if (box) {
            box->transform().SetLocalRotationZ(Random::Range(-10.0f, 10.0f));
            box->transform().SetLocalScale({Random::Range(0.9f, 1.3f), Random::Range(0.9f, 1.3f), Random::Range(0.9f, 1.3f)});
        }
        FXSound::PlayOneShot(sounds ? sounds->Gift1 : nullptr);
        co_await WaitSeconds(0.07f);
    }

    // Read after the shaking, so the growth carries on from the last random scale without a jump.
    const Vector3 from = box ? box->transform().localScale() : Vector3{1, 1, 1};
    // Progress is measured against 0.2 s but the loop ends at 0.15 s, so the box is hidden before
    // it is three quarters of the way to 20. From scale 1, 0.1 s gives 10.5.
    for (float grown = 0; grown < 0.15f; grown += Time::deltaTime()) {
        const float t = std::min(grown / 0.2f, 1.0f);
        if (box) box->transform().SetLocalScale(from + (Vector3{20, 20, 20} - from) * t);
        FXSound::PlayOneShot(sounds ? sounds->Gift2 : nullptr);
        co_await NextFrame{};
    }

    Show(animatedGiftBox, false);
    Show(reward, true);
    Show(coinIcon, true);
    // The count takes as many frames as there are coins; an amount of 0 leaves the label's text as
    // it was.
    for (int shown = 1; shown <= amount; ++shown) {
        if (Text* label = rewardText.Get()) label->text = std::to_string(shown);
        co_await NextFrame{};
    }
    StoredProgress::Current().AddCoins(amount);
    if (SettingsStore* store = SettingsStore::Current()) store->Save();
    RewardTally::Add(source, amount);
    co_await WaitSeconds(0.2f);

    FXSound::PlayOneShot(sounds ? sounds->GiftSuccess : nullptr);
    Show(congratsText, true);
    // Shown before First is asked, since only enabled bursts can be found.
    Show(sunburst, true);
    if (RewardBurstAnimation* burst = RewardBurstAnimation::First()) burst->ShowStartAnimation();
    if (animateReward)
        if (GameObject* shownReward = reward.Get())
            if (auto* animator = shownReward->GetComponent<Animator>()) animator->SetTrigger("Reward");
    co_await WaitSeconds(1.0f);

    // Opens a second in which the player may close the pop-up; the check below then keeps
    // RewardUIClosed from being raised twice.
    isRewarding = false;
    co_await WaitSeconds(1.0f);
    if (gameObject().activeSelf()) Close();
}

void RewardUIController::Close() {
    if (isRewarding) return;
    gameObject().SetActive(false);
    RewardUIClosed();
    FXSound::PlayClick();
    Show(rewardUIBG, false);
}

HENSTORM_REGISTER_COMPONENT(RewardUIController, [](ComponentDeclaration<RewardUIController>& d) {
    d.Field("animatedGiftBox", &RewardUIController::animatedGiftBox);
    d.Field("congratsText", &RewardUIController::congratsText);
    d.Field("sunburst", &RewardUIController::sunburst);
    d.Field("reward", &RewardUIController::reward);
    d.Field("coinIcon", &RewardUIController::coinIcon);
    d.Field("rewardText", &RewardUIController::rewardText);
    d.Field("animateReward", &RewardUIController::animateReward);
    d.Field("rewardUIBG", &RewardUIController::rewardUIBG);
    d.Method("Reward", &RewardUIController::Reward);
    d.Method("Close", &RewardUIController::Close);
});

}  // namespace henstorm
