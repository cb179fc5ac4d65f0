#pragma once

#include <vector>

#include "framework/core/SeasonGameComponent.h"

namespace henstorm {

/// The framework's settings asset, read once from the built-in text "config/OrrinScriptableObject.json"
/// and kept for the run.
class OrrinScriptableObject {
public:
    std::vector<SeasonGameComponent> SeasonDataGames;

    /// The asset; nullptr (with one log line, once) when it is missing or does not read.
    static const OrrinScriptableObject* Instance();
    /// The first season of `type`, or nullptr.
    const SeasonGameComponent* GetSeasonComponent(EEventSeasonGame type) const;
};

}  // namespace henstorm
