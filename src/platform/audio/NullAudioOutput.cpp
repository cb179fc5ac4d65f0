/*
 * Simulates playback without sound: voices sit in a fixed table, and `Advance` moves their
 * positions and frees those that have ended. An id names both a slot and the generation of its
 * use, and every call on a voice goes through `Find`, which turns away ids whose voice has ended
 * or whose slot has been reused.
 */
#include "platform/audio/NullAudioOutput.h"

#include <algorithm>
#include <cmath>

#include "platform/base/AudioClip.h"

namespace henstorm {
namespace {

// An id is the slot + 1 in the low half and the slot's generation in the high half.
constexpr std::size_t kMaxSlots = 0xFFFF;
// Frame times summed in floating point land a hair off the clip length.
constexpr double kEndTolerance = 1e-5;

// Slot 2 in generation 5 gives 0x00050003. The slot part is at least 1, so no id equals 0.
VoiceId MakeId(std::size_t slot, std::uint16_t generation) {
    return (static_cast<VoiceId>(generation) << 16) | static_cast<VoiceId>(slot + 1);
}

}  // namespace

// The cap keeps slot + 1 within the 16 bits an id has for it.
NullAudioOutput::NullAudioOutput(std::size_t maxVoices) : voices_(std::min(maxVoices, kMaxSlots)) {}

const NullAudioOutput::Voice* NullAudioOutput::Find(VoiceId voice) const {
    const std::size_t slot = (voice & 0xFFFF);
    if (slot == 0 || slot > voices_.size()) return nullptr;
    const Voice& v = voices_[slot - 1];
    return v.live && v.generation == static_cast<std::uint16_t>(voice >> 16) ? &v : nullptr;
}

NullAudioOutput::Voice* NullAudioOutput::Find(VoiceId voice) {
    return const_cast<Voice*>(static_cast<const NullAudioOutput&>(*this).Find(voice));
}

VoiceId NullAudioOutput::StartVoice(const VoiceStart& start) {
    if (!start.clip) return 0;
    for (std::size_t slot = 0; slot < voices_.size(); ++slot) {
        Voice& v = voices_[slot];
        if (v.live) continue;
        // The slot's generation must outlive the reset below, or an old id would match the new
        // voice. It wraps from 65535 to 0.
        const std::uint16_t generation = static_cast<std::uint16_t>(v.generation + 1);
        v = Voice{start.clip, 0, start.volume, generation, true, start.loop, start.paused, true};
        return MakeId(slot, generation);
    }
    return 0;
}

void NullAudioOutput::StopVoice(VoiceId voice) {
    if (Voice* v = Find(voice)) v->live = false;
}

void NullAudioOutput::SetVoiceVolume(VoiceId voice, float volume) {
    if (Voice* v = Find(voice)) v->volume = volume;
}

void NullAudioOutput::SetVoiceLoop(VoiceId voice, bool loop) {
    if (Voice* v = Find(voice)) v->loop = loop;
}

void NullAudioOutput::SetVoicePaused(VoiceId voice, bool paused) {
    if (Voice* v = Find(voice)) v->paused = paused;
}

float NullAudioOutput::VoiceTime(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? static_cast<float>(v->time) : 0.0f;
}

float NullAudioOutput::ClipVolume(const AudioClip* clip) const {
    // First means lowest slot, which need not be the voice started first.
    for (const Voice& v : voices_)
        if (v.live && v.clip == clip) return v.volume;
    return -1;
}

std::size_t NullAudioOutput::voiceCount() const {
    return static_cast<std::size_t>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.live; }));
}

void NullAudioOutput::Advance(float seconds) {
    if (paused_) return;
    for (Voice& v : voices_) {
        if (!v.live) continue;
        // A voice started during this frame has not yet played for the frame's time, so its first
        // step is skipped, even if it is held.
        if (v.fresh) {
            v.fresh = false;
            continue;
        }
        if (v.paused) continue;
        v.time += seconds;
        const double length = v.clip->length;
        // Without the tolerance, a sum just under the length would keep the voice alive one frame
        // too long.
        if (v.time + kEndTolerance < length) continue;
        // A loop carries the overshoot on: a 2 s clip at 2.03 s continues from about 0.03 s. A
        // zero length stays at 0, as `fmod` by zero gives NaN.
        if (!v.loop)
            v.live = false;
        else
            v.time = length > 0 ? std::fmod(v.time + kEndTolerance, length) : 0;
    }
}

}  // namespace henstorm
