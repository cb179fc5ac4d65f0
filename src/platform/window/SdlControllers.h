#pragma once

#include <vector>

#include "platform/base/Vector2.h"
#include "platform/input/KeySet.h"

union SDL_Event;
struct _SDL_GameController;

namespace henstorm {

class SdlInput;

/// The game controllers, through SDL's game-controller API: each one is opened when it is plugged in
/// (those present at start arrive as plug-ins too) and closed when it goes. Their buttons press the
/// keys they stand for (A Return, B and Back Escape, Start P, the D-pad the arrows) and their left
/// sticks move, with a dead zone; several controllers act as one. Unplugging one lets go of what it
/// held. Owns the controllers; main thread, fed from the window's event loop.
class SdlControllers {
public:
    /// Part of a stick's travel, from the centre, that counts as centred.
    static constexpr float kDeadZone = 0.25f;

    /// Starts SDL's game-controller subsystem; without it (one warning) controllers are ignored.
    SdlControllers();
    ~SdlControllers();
    SdlControllers(const SdlControllers&) = delete;
    SdlControllers& operator=(const SdlControllers&) = delete;

    /// Handles a controller event and tells `input` (when given) what changed; false for other events.
    bool Handle(const SDL_Event& event, SdlInput* input);
    /// How many controllers are open.
    int count() const { return static_cast<int>(pads_.size()); }

private:
    struct Pad {
        _SDL_GameController* controller = nullptr;
        int id = -1;  // SDL's instance id
        KeySet keys;
        Vector2 stick;  // raw, before the dead zone
    };

    Pad* Find(int id);
    void Plug(int deviceIndex);
    void Unplug(int id);
    void Publish(SdlInput* input) const;

    std::vector<Pad> pads_;
    bool started_ = false;
};

}  // namespace henstorm
