#pragma once

#include <string>
#include <vector>

#include "framework/core/SingletonMono.h"
#include "framework/core/data/BaseDataController.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"

namespace henstorm {

/// Keeps the rewarded-ad tally in the player's cloud database "Reward" while they are signed in, through
/// the cloud back-end (a placeholder here: never signed in, saving and reading do nothing). Main thread.
class SaveLoadDataManager : public SingletonMono<SaveLoadDataManager> {
public:
    static constexpr const char* kRewardDatabase = "Reward";

    /// The controller it works with; found in the loaded scenes when not set.
    ComponentRef<BaseDataController> DataController;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The tally as JSON to the cloud database "Reward", with authentication.
    void SaveDataReward();
    void SaveData(const std::string& databaseName, bool isAuth);
    void SaveData(const std::string& databaseName, const std::string& data);
    void LoadData(const std::string& data);

    // Handlers, public for tests.
    void AdsManager_OnRewardedAdCompleted(int adNetwork, const std::string& type, double amount);
    void FirebaseManager_OnSignInCompleted(bool success, const std::string& error);

private:
    /// The controller's tally (a fresh one when there is no controller).
    VoskCheatComponent& Tally();

    VoskCheatComponent ownTally_;
    std::vector<EventToken> listeners_;
};

}  // namespace henstorm
