#pragma once

#include <string>

namespace henstorm {

/// A piece of game data kept as JSON text.
class IBaseDataInfo {
public:
    virtual ~IBaseDataInfo() = default;
    /// The data as JSON text.
    virtual std::string GetData() = 0;
    virtual void RegisterSaveData() = 0;
    /// Replaces the data with the one read from `contentData`.
    virtual void SetData(const std::string& contentData) = 0;
};

}  // namespace henstorm
