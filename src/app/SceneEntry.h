#pragma once

#include <string_view>

namespace henstorm {

/// How the program enters a scene named on its command line: a play scene is entered as the game's
/// own buttons would enter it, with the scene tracker in the adventure state for "Level<N>" and in
/// the endless state for "Endless". Other scenes keep the tracker's state.
class SceneEntry {
public:
    /// Sets the live scene tracker's state for `sceneName`; call after the scene has loaded and before
    /// its first frame. Without a tracker nothing happens.
    static void EnterAsPlayer(std::string_view sceneName);
};

}  // namespace henstorm
