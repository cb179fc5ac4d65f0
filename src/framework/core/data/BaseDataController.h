#pragma once

#include <string>

#include "framework/core/data/VoskCheatComponent.h"
#include "framework/core/data/VoskCoreDataInfo.h"
#include "platform/engine/Behaviour.h"

namespace henstorm {

/// The game data the framework works with: its core switches and the rewarded-ad tally. The game
/// derives from it to fill `Init`, `RegisterSaveData`, `LoadData` and `GetData` in; here they do nothing.
class BaseDataController : public Behaviour {
public:
    VoskCoreDataInfo CoreDataInfo;
    VoskCheatComponent CheatComponent;

    virtual void Init() {}
    virtual void RegisterSaveData() {}
    virtual void LoadData(const std::string& /*contentData*/) {}
    virtual std::string GetData() { return ""; }
};

}  // namespace henstorm
