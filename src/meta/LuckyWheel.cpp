/*
 * Runs a wheel spin from payment to prize. The paid route takes the coins and the ad route waits
 * for the registered receiver; both end in Spin, which fixes the winning slot before the disc
 * moves, so the tween only acts it out. When the tween completes, Stopped raises the event and
 * schedules the prize calls. Update has no say in the result: it reads the disc's angle to flick
 * the selector.
 */
#include "meta/LuckyWheel.h"

#include <cmath>
#include <numeric>

#include "meta/AllServicesControls.h"
#include "meta/BridgeCalls.h"
#include "meta/FXSound.h"
#include "meta/RewardedAdReceivers.h"
#include "meta/StoredProgress.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/RecordType.h"
#include "platform/store/SettingsStore.h"
#include "platform/tween/Tween.h"

namespace henstorm {
namespace {

const AudioClip* Sound(const AudioClip* FXSound::*clip) { return FXSound::THIS ? FXSound::THIS->*clip : nullptr; }

}  // namespace

HENSTORM_REGISTER_RECORD(WheelSlot, [](RecordDeclaration<WheelSlot>& d) {
    d.Field("weight", &WheelSlot::weight);
    d.Field("onReward", &WheelSlot::onReward);
});

void LuckyWheel::OnEnable() {
    freeSpinReceiver_ =
        RewardedAdReceivers::Register(RewardedAdRequester::FreeSpin, [this] { SpinningCallBackAfterWatchVideoAds(); });
}

void LuckyWheel::OnDisable() { freeSpinReceiver_.Reset(); }

void LuckyWheel::StartSpinning() {
    if (spinning_) return;  // one spin at a time: a second press while it turns pays nothing twice
    if (!StoredProgress::Current().SpendCoins(kSpinPrice)) {
        FXSound::PlayAsClip(Sound(&FXSound::DisActiveBtn));
        return;
    }
    // Stays off until Stopped enables it again; the spend is saved before the wheel turns.
    if (Button* button = SpinNormalBtn.Get()) button->interactable = false;
    if (SettingsStore* store = SettingsStore::Current()) store->Save();
    FXSound::PlayAsClip(Sound(&FXSound::SpinningSound));
    Spin();
}

void LuckyWheel::StartSpinningFreeAds() {
    AllServicesControls::checkFreeSpinInt = 1;
    FXSound::PlayClick();
    BridgeCalls::ShowRewardedAds();
}

void LuckyWheel::SpinningCallBackAfterWatchVideoAds() {
    FXSound::PlayAsClip(Sound(&FXSound::SpinningSound));
    Spin();
    AllServicesControls::checkFreeSpinInt = 0;
}

// Walks the slots, taking each weight off a random point until the point falls inside one. With
// weights 1, 0, 3 and a point of 2.5, slot 0 leaves 1.5, slot 1 is skipped and slot 2 wins.
// Negative weights count as 0.
int LuckyWheel::Draw() const {
    float total = 0;
    for (const WheelSlot& slot : slots) total += std::max(slot.weight, 0.0f);
    if (total <= 0) {
        Log::Warning("LuckyWheel: no slot has a weight above 0; every slot is as likely");
        return Random::Range(0, static_cast<int>(slots.size()) - 1);
    }
    float at = Random::Range(0.0f, total);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const float weight = std::max(slots[i].weight, 0.0f);
        if (weight > 0 && at <= weight) return static_cast<int>(i);
        at -= weight;
    }
    // Rounding in the subtractions can leave the point just past the last weight; the last slot
    // with a weight above 0 then takes it.
    for (std::size_t i = slots.size(); i-- > 0;)
        if (slots[i].weight > 0) return static_cast<int>(i);
    return 0;
}

int LuckyWheel::SlotAt(float degrees) const {
    const float slot = SlotDegrees();
    // A turn of +d (counter-clockwise) brings the slot d degrees clockwise from the top under the selector.
    const float turned = std::fmod(std::fmod(degrees, 360.0f) + 360.0f + slot / 2, 360.0f);
    return static_cast<int>(turned / slot) % static_cast<int>(slots.empty() ? 1 : slots.size());
}

void LuckyWheel::Spin(int forcedSlot) {
    GameObject* disc = wheel.Get();
    if (slots.empty() || !disc) return;
    const int slot =
        forcedSlot >= 0 && forcedSlot < static_cast<int>(slots.size()) ? forcedSlot : Draw();
    collect_.Kill();
    spinning_ = true;
    lastSlot_ = slot;
    // Drops whole turns left from the last spin without changing the pose, e.g. -1665 becomes
    // -225; otherwise drawing the same slot again could leave no distance to turn.
    disc->transform().SetLocalRotationZ(std::fmod(disc->transform().localRotationZ(), 360.0f));
    passedSlot_ = SlotAt(disc->transform().localRotationZ());
    // Whole turns clockwise (negative), ending with slot i (i slots clockwise from the top at rotation 0)
    // under the selector.
    const float end = -static_cast<float>(std::max(turns, 1)) * 360.0f + static_cast<float>(slot) * SlotDegrees();
    // With 8 slots, 5 turns and slot 3 the end is -1800 + 135 = -1665, which SlotAt maps back to
    // 3. The slot is captured by value, so Stopped gets the one this spin was aimed at.
    Tween::Rotate(disc->transform(), end, spinSeconds,
                  RotateOptions{.ease = Ease::OutCubic, .onComplete = [this, slot] { Stopped(slot); }});
}

void LuckyWheel::Stopped(int slot) {
    spinning_ = false;
    if (Button* button = SpinNormalBtn.Get()) button->interactable = true;
    onSpinFinished(slot);
    collect_ = Tween::DelayedCall(collectDelay, [this, slot] {
        // Checked again because the slot list is public and may have shrunk during the delay.
        if (slot < static_cast<int>(slots.size()))
            for (const MethodCall& call : slots[static_cast<std::size_t>(slot)].onReward) call.Invoke();
    });
}

void LuckyWheel::Update() {
    // The selector flicks each time a slot passes under it and falls back between slots.
    GameObject* pointer = selector.Get();
    GameObject* disc = wheel.Get();
    if (!pointer || !disc) return;
    if (spinning_) {
        const int under = SlotAt(disc->transform().localRotationZ());
        if (under != passedSlot_) {
            passedSlot_ = under;
            selectorSwing_ = 22.0f;
        }
    }
    // Outside the spinning test, so a last flick still falls back after the wheel stops: 22
    // degrees at 220 a second take 0.1 s, whatever the time scale.
    selectorSwing_ = std::max(0.0f, selectorSwing_ - 220.0f * Time::unscaledDeltaTime());
    pointer->transform().SetLocalRotationZ(selectorSwing_);
}

void LuckyWheel::Declare(ComponentDeclaration<LuckyWheel>& d) {
    d.Field("wheel", &LuckyWheel::wheel);
    d.Field("selector", &LuckyWheel::selector);
    d.Field("slots", &LuckyWheel::slots);
    d.Field("spinSeconds", &LuckyWheel::spinSeconds);
    d.Field("turns", &LuckyWheel::turns);
    d.Field("collectDelay", &LuckyWheel::collectDelay);
    d.Field("SpinNormalBtn", &LuckyWheel::SpinNormalBtn);
    d.Method("StartSpinning", &LuckyWheel::StartSpinning);
    d.Method("StartSpinningFreeAds", &LuckyWheel::StartSpinningFreeAds);
}

HENSTORM_REGISTER_COMPONENT(LuckyWheel, &LuckyWheel::Declare);

}  // namespace henstorm
