#pragma once

#include <SDL.h>

#include <string>

// Every SDL function the back-ends call, each named once: the table's members and the symbols it looks
// up are both made from this list, so they cannot drift apart.
#define HENSTORM_SDL_FUNCTIONS(X)     \
    X(AllocRW)                        \
    X(CloseAudioDevice)               \
    X(ConvertPixels)                  \
    X(ConvertSurfaceFormat)           \
    X(CreateRGBSurfaceWithFormat)     \
    X(CreateRGBSurfaceWithFormatFrom) \
    X(CreateRenderer)                 \
    X(CreateSoftwareRenderer)         \
    X(CreateTexture)                  \
    X(CreateTextureFromSurface)       \
    X(CreateWindow)                   \
    X(DestroyRenderer)                \
    X(DestroyTexture)                 \
    X(DestroyWindow)                  \
    X(FreeRW)                         \
    X(FreeSurface)                    \
    X(GameControllerClose)            \
    X(GameControllerGetAttached)      \
    X(GameControllerGetJoystick)      \
    X(GameControllerName)             \
    X(GameControllerOpen)             \
    X(GameControllerRumble)           \
    X(GetClipboardText)               \
    X(GetCurrentAudioDriver)          \
    X(GetCurrentVideoDriver)          \
    X(GetDisplayBounds)               \
    X(GetDisplayUsableBounds)         \
    X(GetError)                       \
    X(GetHint)                        \
    X(GetNumVideoDisplays)            \
    X(GetRenderTarget)                \
    X(GetRendererInfo)                \
    X(GetRendererOutputSize)          \
    X(GetWindowPosition)              \
    X(GetWindowSize)                  \
    X(InitSubSystem)                  \
    X(IsGameController)               \
    X(JoystickInstanceID)             \
    X(LockAudioDevice)                \
    X(NumJoysticks)                   \
    X(OpenAudioDevice)                \
    X(PauseAudioDevice)               \
    X(PollEvent)                      \
    X(QueryTexture)                   \
    X(QuitSubSystem)                  \
    X(RWFromConstMem)                 \
    X(RenderClear)                    \
    X(RenderCopy)                     \
    X(RenderCopyEx)                   \
    X(RenderCopyExF)                  \
    X(RenderDrawLinesF)               \
    X(RenderFillRect)                 \
    X(RenderFlush)                    \
    X(RenderGeometry)                 \
    X(RenderPresent)                  \
    X(RenderReadPixels)               \
    X(RenderSetClipRect)              \
    X(SetClipboardText)               \
    X(SetHint)                        \
    X(SetRenderDrawBlendMode)         \
    X(SetRenderDrawColor)             \
    X(SetRenderTarget)                \
    X(SetTextureAlphaMod)             \
    X(SetTextureBlendMode)            \
    X(SetTextureColorMod)             \
    X(SetTextureScaleMode)            \
    X(SetWindowFullscreen)            \
    X(UnlockAudioDevice)              \
    X(UpdateTexture)                  \
    X(WaitEventTimeout)               \
    X(free)

namespace henstorm {

/// SDL, opened when a window, an off-screen picture, a sound device or a picture file first needs it
/// rather than when the program starts: linked, it (with the display, sound and codec libraries it
/// brings) made every start load and relocate some 60 shared libraries that a headless run never uses.
/// Opened once per process, in its own symbol scope, and kept open; `SDL_CreateTexture` is
/// `CreateTexture` here.
struct SdlLibrary {
    /// The library, or nullptr when it cannot be opened (`error` says why). Any thread.
    static const SdlLibrary* Get(std::string* error = nullptr);

#define HENSTORM_SDL_MEMBER(name) decltype(&SDL_##name) name;
    HENSTORM_SDL_FUNCTIONS(HENSTORM_SDL_MEMBER)
#undef HENSTORM_SDL_MEMBER
};

/// The opened library, for code that runs only once `SdlLibrary::Get` has succeeded: on a window, an
/// off-screen picture, a sound device or a picture that exists. Stops the program if SDL was never
/// opened, which is a fault of the caller. Any thread.
const SdlLibrary& Sdl();

/// Opens SDL when need be and starts its `subsystems` (`SDL_INIT_VIDEO`...; SDL counts the starts, which
/// `Sdl().QuitSubSystem` undoes one by one); false with `error` saying why when either fails. Main thread.
bool StartSdl(Uint32 subsystems, std::string& error);

}  // namespace henstorm
