/*
 * Carries rewarded-ad results into a tally and moves that tally to and from the cloud database.
 * Awake settles which controller is used; OnEnable subscribes the two handlers and OnDisable drops
 * their tokens. A completed ad leads to a save of the tally, and a successful sign-in reads the
 * stored copy back into it. Both go through Tally, so they work on the same record as long as the
 * controller stays the same.
 */
#include "framework/core/data/SaveLoadDataManager.h"

#include "framework/ads/AdsManager.h"
#include "framework/analytics/FirebaseManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/json/JsonRecord.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

void SaveLoadDataManager::Awake() {
    if (!DataController.Get()) {
        // Once, at creation: a controller set nowhere is looked for among the loaded objects.
        for (GameObject* object : gameObject().world().objects())
            if (auto* controller = object->GetComponent<BaseDataController>()) {
                // The first match in the world's object order wins, so further controllers are
                // ignored.
                DataController = controller;
                break;
            }
    }
    if (BaseDataController* controller = DataController.Get()) controller->Init();
}

void SaveLoadDataManager::OnEnable() {
    listeners_.push_back(AdsManager::OnRewardedAdCompleted.Subscribe(
        [this](ERewardedAdNetwork network, const std::string& type, double amount) {
            AdsManager_OnRewardedAdCompleted(static_cast<int>(network), type, amount);
        }));
    listeners_.push_back(FirebaseManager::OnSignInCompleted.Subscribe(
        [this](bool success, const std::string& error) { FirebaseManager_OnSignInCompleted(success, error); }));
}

void SaveLoadDataManager::OnDisable() { listeners_.clear(); }

VoskCheatComponent& SaveLoadDataManager::Tally() {
    BaseDataController* controller = DataController.Get();
    return controller ? controller->CheatComponent : ownTally_;
}

void SaveLoadDataManager::AdsManager_OnRewardedAdCompleted(int adNetwork, const std::string& type,
                                                           double amount) {
    // An ad finished while signed out adds nothing to the tally.
    if (FirebaseManager::Instance()->IsSignIn()) Tally().UpdateMoneyUserReceive(adNetwork, type, amount);
    SaveDataReward();
}

void SaveLoadDataManager::SaveDataReward() {
    FirebaseManager::Instance()->SaveDatabase(kRewardDatabase, WriteJsonRecord(Tally()), true);
}

void SaveLoadDataManager::FirebaseManager_OnSignInCompleted(bool success, const std::string&) {
    if (!success) return;
    // The read may answer later, when `this` could be gone; the handle is captured too, so the
    // callback can check before touching a member.
    const Handle self = handle();
    FirebaseManager::Instance()->ReadDatabase(kRewardDatabase, [this, self](bool ok, const std::string& data) {
        if (!Object::Resolve(self)) return;  // the answer came after the manager went
        VoskCheatComponent read;
        // Read into a separate record, so text that fails partway never leaves the tally half
        // filled.
        if (ok && !data.empty() && ReadJsonRecord(data, read, nullptr)) {
            Tally() = read;
            return;
        }
        Tally() = VoskCheatComponent{};
        SaveDataReward();
    });
}

void SaveLoadDataManager::SaveData(const std::string& databaseName, bool isAuth) {
    BaseDataController* controller = DataController.Get();
    FirebaseManager::Instance()->SaveDatabase(databaseName, controller ? controller->GetData() : "", isAuth);
}

// Pass a std::string as `data`: a string literal converts to bool in preference and would pick the
// overload above.
void SaveLoadDataManager::SaveData(const std::string& databaseName, const std::string& data) {
    FirebaseManager::Instance()->SaveDatabase(databaseName, data, true);
}

void SaveLoadDataManager::LoadData(const std::string& data) {
    if (BaseDataController* controller = DataController.Get()) controller->LoadData(data);
}

HENSTORM_REGISTER_COMPONENT(SaveLoadDataManager, [](ComponentDeclaration<SaveLoadDataManager>& d) {
    d.Field("DataController", &SaveLoadDataManager::DataController);
})
HENSTORM_REGISTER_COMPONENT(BaseDataController, [](ComponentDeclaration<BaseDataController>&) {})

}  // namespace henstorm
