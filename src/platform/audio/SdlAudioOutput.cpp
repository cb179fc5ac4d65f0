/*
 * Plays the mix through an SDL device whose callback pulls frames from `mixer_`, while the model
 * calls change the same mixer under the device lock. `Open` starts SDL audio, builds the object,
 * opens the device with that object as callback data and only then lets it run. The destructor
 * closes the device before SDL audio stops and before the mixer is destroyed.
 */
#include "platform/audio/SdlAudioOutput.h"

#include <cstring>

#include "platform/base/AudioClip.h"
#include "platform/sdl/SdlLibrary.h"

namespace henstorm {
namespace {
constexpr int kRate = 44100;
constexpr Uint16 kBufferFrames = 1024;  // about 23 ms at 44.1 kHz
}  // namespace

/// Holds the device's lock: the audio thread does not mix meanwhile.
class SdlAudioOutput::Lock {
public:
    // Held until the end of the caller's scope. A returned value is computed before the destructor
    // unlocks, so getters read the mixer under the lock too.
    explicit Lock(std::uint32_t device) : device_(device) { Sdl().LockAudioDevice(device_); }
    ~Lock() { Sdl().UnlockAudioDevice(device_); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    std::uint32_t device_;
};

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(PcmSource samples, std::string& reason) {
    if (!StartSdl(SDL_INIT_AUDIO, reason)) {
        reason = "cannot start SDL audio: " + reason;
        return nullptr;
    }
    const char* driver = Sdl().GetCurrentAudioDriver();
    // These drivers open without error but reach no speaker, so they count as having no device.
    if (!driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "disk") == 0) {
        // The text is built before SDL audio stops, because the driver name belongs to SDL.
        reason = std::string("no sound device (SDL audio driver '") + (driver ? driver : "none") + "')";
        Sdl().QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioOutput> output(new SdlAudioOutput(std::move(samples)));
    SDL_AudioSpec wanted{}, got{};
    wanted.freq = kRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kBufferFrames;
    wanted.callback = &SdlAudioOutput::Fill;
    // The callback keeps this raw pointer, so the object must stay at the same address until the
    // device is closed.
    wanted.userdata = output.get();
    // No changes allowed: SDL converts to whatever the hardware takes.
    output->device_ = Sdl().OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    // With `device_` at 0 the destructor does nothing, so SDL audio is stopped here to balance the
    // start above.
    if (output->device_ == 0) {
        reason = std::string("cannot open the sound device: ") + Sdl().GetError();
        Sdl().QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens a device paused; the callback starts to run from here.
    Sdl().PauseAudioDevice(output->device_, 0);
    return output;
}

SdlAudioOutput::SdlAudioOutput(PcmSource samples) : samples_(std::move(samples)), mixer_(kRate) {}

SdlAudioOutput::~SdlAudioOutput() {
    if (device_ == 0) return;  // never opened: the failed Open already stopped SDL audio
    // Closing ends the callback, which would otherwise read a mixer that is being destroyed.
    Sdl().CloseAudioDevice(device_);
    Sdl().QuitSubSystem(SDL_INIT_AUDIO);
}

// Turns SDL's byte count into stereo frames: 8192 bytes are 1024 frames of two 4-byte floats.
void SdlAudioOutput::Fill(void* self, unsigned char* stream, int bytes) {
    // SDL holds the device lock around the callback.
    static_cast<SdlAudioOutput*>(self)->mixer_.Mix(reinterpret_cast<float*>(stream),
                                                   bytes / static_cast<int>(2 * sizeof(float)));
}

VoiceId SdlAudioOutput::StartVoice(const VoiceStart& start) {
    // The samples are looked up before locking, so a slow source does not hold up the audio
    // thread.
    const Pcm* pcm = start.clip ? samples_(*start.clip) : nullptr;
    Lock lock(device_);
    return mixer_.Start(start, pcm);
}

void SdlAudioOutput::StopVoice(VoiceId voice) {
    Lock lock(device_);
    mixer_.Stop(voice);
}

void SdlAudioOutput::SetVoiceVolume(VoiceId voice, float volume) {
    Lock lock(device_);
    mixer_.SetVolume(voice, volume);
}

void SdlAudioOutput::SetVoiceLoop(VoiceId voice, bool loop) {
    Lock lock(device_);
    mixer_.SetLoop(voice, loop);
}

void SdlAudioOutput::SetVoicePaused(VoiceId voice, bool paused) {
    Lock lock(device_);
    mixer_.SetPaused(voice, paused);
}

bool SdlAudioOutput::HasVoice(VoiceId voice) const {
    Lock lock(device_);
    return mixer_.Has(voice);
}

float SdlAudioOutput::VoiceTime(VoiceId voice) const {
    Lock lock(device_);
    return mixer_.Time(voice);
}

void SdlAudioOutput::SetMasterVolume(float volume) {
    Lock lock(device_);
    mixer_.SetMasterVolume(volume);
}

void SdlAudioOutput::SetPaused(bool paused) {
    Lock lock(device_);
    mixer_.SetPaused(paused);
}

void SdlAudioOutput::Advance(float) {
    Lock lock(device_);
    // This lookup does run under the lock, since it writes to the voices; the check skips it when
    // no voice lacks samples.
    if (mixer_.waiting()) mixer_.AttachReady(samples_);
}

}  // namespace henstorm
