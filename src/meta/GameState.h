#pragma once

namespace henstorm {

/// Which kind of scene the player is in, as recorded by the scene tracker.
enum class GameState {
    HomeScene = 0,
    AdventureScene = 1,
    EndlessScene = 2,
    BeforeStart = 3,
    SettingPopup = 4
};

}  // namespace henstorm
