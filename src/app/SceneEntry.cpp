/*
 * Turns a scene name into the state the scene tracker needs, comparing letters without regard to
 * case.
 */
#include "app/SceneEntry.h"

#include <cctype>

#include "meta/TrackingSceneController.h"

namespace henstorm {
namespace {

bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // `tolower` is undefined for negative values, so each char passes through unsigned char first.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// "Level" followed by digits only, as the level map names its scenes.
bool IsLevelScene(std::string_view name) {
    constexpr std::string_view kPrefix = "Level";
    // The `<=` demands at least one character after the prefix: "Level" alone fails, "level12"
    // passes, and "Level1b" is turned down by the digit check below.
    if (name.size() <= kPrefix.size() || !SameText(name.substr(0, kPrefix.size()), kPrefix)) return false;
    for (char c : name.substr(kPrefix.size()))
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

void SceneEntry::EnterAsPlayer(std::string_view sceneName) {
    TrackingSceneController* tracker = TrackingSceneController::THIS;
    if (!tracker) return;
    if (IsLevelScene(sceneName))
        tracker->gameState = GameState::AdventureScene;
    else if (SameText(sceneName, "Endless"))
        tracker->gameState = GameState::EndlessScene;
}

}  // namespace henstorm
