/*
 * Loads the season settings from a bundled JSON text on first use and keeps them in one file-level
 * record for later calls. Instance makes a single attempt, and GetSeasonComponent then searches
 * the loaded list.
 */
#include "framework/core/OrrinScriptableObject.h"

#include <optional>

#include "platform/engine/ClassStatics.h"
#include "platform/engine/Log.h"
#include "platform/json/JsonRecord.h"
#include "platform/scene/TextAssetLibrary.h"

namespace henstorm {

HENSTORM_JSON_RECORD(SeasonGameComponent, Type, DayBefore, DayAfter)
HENSTORM_JSON_RECORD(OrrinScriptableObject, SeasonDataGames)

namespace {
constexpr const char* kResource = "config/OrrinScriptableObject.json";

struct Loaded {
    // Kept apart from `asset` so that a failed load is remembered too: later calls return nullptr
    // without reading or logging again until the statics are reset.
    bool tried = false;
    std::optional<OrrinScriptableObject> asset;
};
Loaded loaded;
}  // namespace

HENSTORM_CLASS_STATICS(OrrinScriptableObject, [] { loaded = {}; })

const OrrinScriptableObject* OrrinScriptableObject::Instance() {
    if (!loaded.tried) {
        loaded.tried = true;
        std::string error;
        OrrinScriptableObject asset;
        const TextAsset* text = TextAssetLibrary::Instance().Find(kResource, error);
        if (text && ReadJsonRecord(text->text, asset, &error))
            loaded.asset = std::move(asset);
        else
            Log::Error(std::string("OrrinScriptableObject: ") + kResource + ": " + error);
    }
    return loaded.asset ? &*loaded.asset : nullptr;
}

const SeasonGameComponent* OrrinScriptableObject::GetSeasonComponent(EEventSeasonGame type) const {
    // With duplicate types the first entry wins. The returned pointer leads into SeasonDataGames
    // and is valid only while that list is unchanged.
    for (const auto& season : SeasonDataGames)
        if (season.Type == type) return &season;
    return nullptr;
}

}  // namespace henstorm
