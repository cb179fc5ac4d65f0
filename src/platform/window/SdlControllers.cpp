/*
 * Merges all open controllers into one set of held keys and one stick direction. `Handle` updates
 * the `Pad` an event belongs to, then `Publish` works out the totals from every pad and hands them
 * to the input. Because the totals are rebuilt each time, removing a pad also releases its keys
 * and stick.
 */
#include "platform/window/SdlControllers.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/engine/Log.h"
#include "platform/sdl/SdlLibrary.h"
#include "platform/window/SdlInput.h"

namespace henstorm {
namespace {

// Buttons without a key give no value; `Handle` then leaves the pad's keys alone but still counts
// the event as its own.
std::optional<KeyCode> KeyOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return KeyCode::Return;
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_BACK:
            return KeyCode::Escape;
        case SDL_CONTROLLER_BUTTON_START:
            return KeyCode::P;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return KeyCode::UpArrow;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return KeyCode::DownArrow;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return KeyCode::LeftArrow;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return KeyCode::RightArrow;
        default:
            return std::nullopt;
    }
}

// The raw range is -32768 to 32767, so the lowest value divides to just below -1 and is clamped.
float AxisValue(Sint16 value) { return std::max(static_cast<float>(value) / 32767.0f, -1.0f); }

// Inside the dead zone the stick is centred; beyond it the travel is rescaled to start from 0.
Vector2 WithDeadZone(Vector2 raw) {
    // The zone is measured on the length of the vector, not per axis, so the direction of the
    // stick is kept.
    const float length = raw.Length();
    if (length <= SdlControllers::kDeadZone) return {};
    // A length of 0.625 becomes (0.625 - 0.25) / 0.75 = 0.5. Diagonals can be longer than 1 and
    // are capped there.
    const float scaled =
        std::min((length - SdlControllers::kDeadZone) / (1 - SdlControllers::kDeadZone), 1.0f);
    return raw * (scaled / length);
}

}  // namespace

SdlControllers::SdlControllers() {
    std::string why;
    // The result is kept so that the destructor only quits a subsystem that was started.
    started_ = StartSdl(SDL_INIT_GAMECONTROLLER, why);
    if (!started_) Log::Warning("game controllers are not available: " + why);
}

SdlControllers::~SdlControllers() {
    // Controllers are closed while their subsystem is still running.
    for (Pad& pad : pads_) Sdl().GameControllerClose(pad.controller);
    if (started_) Sdl().QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// The pointer leads into `pads_`, so it is good only until a pad is added or removed.
SdlControllers::Pad* SdlControllers::Find(int id) {
    auto it = std::find_if(pads_.begin(), pads_.end(), [id](const Pad& pad) { return pad.id == id; });
    return it == pads_.end() ? nullptr : &*it;
}

void SdlControllers::Plug(int deviceIndex) {
    SDL_GameController* controller = Sdl().GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Warning(std::string("cannot open a game controller: ") + Sdl().GetError());
        return;
    }
    // A device index is only good for opening. Later events name the controller by its instance
    // id, so that is what the pad stores.
    const int id = Sdl().JoystickInstanceID(Sdl().GameControllerGetJoystick(controller));
    if (Find(id)) {  // already open: SDL counts references, so give this one back
        Sdl().GameControllerClose(controller);
        return;
    }
    const char* name = Sdl().GameControllerName(controller);
    Log::Info(std::string("game controller connected: ") + (name ? name : "unnamed"));
    pads_.push_back({controller, id, {}, {}});
}

void SdlControllers::Unplug(int id) {
    Pad* pad = Find(id);
    if (!pad) return;
    // Closed before the erase, which destroys this pad or moves the next one into its place.
    Sdl().GameControllerClose(pad->controller);
    pads_.erase(pads_.begin() + (pad - pads_.data()));
    Log::Info("game controller disconnected");
}

void SdlControllers::Publish(SdlInput* input) const {
    // The pads are already up to date here, so without an input only the reporting is skipped.
    if (!input) return;
    KeySet keys;
    Vector2 stick;
    for (const Pad& pad : pads_) {
        // A key held on two controllers stays held until both let go.
        keys = keys | pad.keys;
        const Vector2 own = WithDeadZone(pad.stick);
        // The stick pushed furthest wins instead of being added to the others; on a tie the
        // earlier pad keeps it.
        if (own.SqrLength() > stick.SqrLength()) stick = own;
    }
    input->SetControllerKeys(keys);
    input->SetStick(stick);
}

bool SdlControllers::Handle(const SDL_Event& event, SdlInput* input) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            Plug(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            Unplug(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            // Null when the event comes from a controller that is not open, for example one that
            // failed to open.
            Pad* pad = Find(event.cbutton.which);
            const std::optional<KeyCode> key = KeyOf(event.cbutton.button);
            if (pad && key) pad->keys.Set(*key, event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            Pad* pad = Find(event.caxis.which);
            if (!pad) break;
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) pad->stick.x = AxisValue(event.caxis.value);
            // SDL's vertical axis grows downwards, so it is negated to make up positive.
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) pad->stick.y = -AxisValue(event.caxis.value);
            break;
        }
        default:
            return false;
    }
    Publish(input);
    return true;
}

}  // namespace henstorm
