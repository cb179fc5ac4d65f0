/*
 * Collects a formation's members and sends them at the ship one after another.
 * MakeArrayWithChicken fills the list and starts WaitTime, which sets beginHunt after the delay if
 * the wave dives; from then on Update gives orders through OrderDive. chickenCount is the shared
 * cursor into the list: OrderDive moves it past empty slots and Update moves it past the member
 * just handled.
 */
#include "gameplay/ChickenControl.h"

#include "gameplay/MoveEnemy.h"
#include "gameplay/RandomBulletEnemy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

namespace {
constexpr float kSecondsBetweenDives = 0.5f;
constexpr std::size_t kMaxCollected = 59;  // a bigger container is not a formation this flock collects
}  // namespace

void ChickenControl::Awake() {
    if (chicken.size() < static_cast<std::size_t>(kMaxHunters)) chicken.resize(kMaxHunters);
}

void ChickenControl::Start() {
    // The formation is found by object name here, not through the ChickenHouse field, so the two
    // must agree.
    if (GameObject* house = GameObject::Find("ChickenHouse"))
        if (auto* fire = house->GetComponent<RandomBulletEnemy>()) fire->begin = willSpawnBullet;
}

void ChickenControl::MakeArrayWithChicken() {
    const Transform* house = ChickenHouse ? &ChickenHouse->transform() : nullptr;
    const std::size_t n = house ? house->childCount() : 0;
    // Up to 59 children are collected and given the dive scales, but the cursor stops at 35, so
    // members from index 35 on get no dive order.
    if (n >= 1 && n <= kMaxCollected) {
        if (chicken.size() < n) chicken.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            GameObject& member = house->GetChild(i)->gameObject();
            auto* move = member.GetComponent<MoveEnemy>();
            // Something in the container that is not an enemy cannot dive; its slot counts as spent.
            chicken[i] = move ? ObjectRef(member) : ObjectRef();
            if (!move) continue;
            move->HeSovy = HeSovy;
            move->HeSoelapse_time = HeSoElapse_time;
        }
    }
    // Started even when nothing was collected; the dives then find whatever the list already
    // holds.
    StartRoutine(WaitTime());
}

Routine ChickenControl::WaitTime() {
    co_await WaitSeconds(timeBeginHunt);
    if (checkHunt) beginHunt = true;
}

void ChickenControl::Update() {
    if (!beginHunt) return;
    timeCount += Time::deltaTime();
    if (!(timeCount > kSecondsBetweenDives)) return;
    // Without a ship the clock keeps running, so the next order goes out as soon as it is back.
    GameObject* ship = GameObject::Find("Player");
    if (!ship) return;
    // A cursor of 35 means the list is used up, and no more orders go out.
    if (chickenCount >= kMaxHunters) {
        timeCount = 0;
        return;
    }
    OrderDive(*ship);
    timeCount = 0;
    // Steps on even if OrderDive found nobody, so the cursor can reach 35 and end the dives.
    if (chickenCount <= kMaxHunters - 1) ++chickenCount;
}

void ChickenControl::OrderDive(const GameObject& ship) {
    // An index past the end reads as an empty slot.
    auto member = [this](int i) {
        return i < static_cast<int>(chicken.size()) ? chicken[static_cast<std::size_t>(i)].Get() : nullptr;
    };
    while (!member(chickenCount) && chickenCount < kMaxHunters - 1) ++chickenCount;
    // With 10 members and the cursor at 10, the loop runs on to 34, finds that slot empty too and
    // gives no order; Update then sets the cursor to 35.
    GameObject* hunter = member(chickenCount);
    auto* move = hunter ? hunter->GetComponent<MoveEnemy>() : nullptr;
    if (!move) return;
    move->checkInHunt = true;
    move->ChickenHouse = ChickenHouse;
    move->ChickenStartHunt = ChickenStartHunt;
    move->timeHunt = timeHunt;
    // The dive runs from the hunter's present place to where the ship is now. The fields above are
    // set first so that they are in place when it starts.
    move->moveparabol(hunter->transform().position(), ship.transform().position(), timeHunt);
}

HENSTORM_REGISTER_COMPONENT(ChickenControl, [](ComponentDeclaration<ChickenControl>& d) {
    d.Field("ChickenHouse", &ChickenControl::ChickenHouse);
    d.Field("ChickenStartHunt", &ChickenControl::ChickenStartHunt);
    d.Field("checkHunt", &ChickenControl::checkHunt);
    d.Field("willSpawnBullet", &ChickenControl::willSpawnBullet);
    d.Field("timeHunt", &ChickenControl::timeHunt);
    d.Field("timeBeginHunt", &ChickenControl::timeBeginHunt);
    d.Field("HeSovy", &ChickenControl::HeSovy);
    d.Field("HeSoElapse_time", &ChickenControl::HeSoElapse_time);
    d.Field("chicken", &ChickenControl::chicken);
    d.Method("MakeArrayWithChicken", &ChickenControl::MakeArrayWithChicken);
});

}  // namespace henstorm
