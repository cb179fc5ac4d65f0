/*
 * Mixes a fixed table of voices into interleaved stereo frames, resampling each clip to the output
 * rate. The control calls only set targets and flags; `Mix` acts on them, gliding gains so that
 * changes do not click, and frees voices that have ended or faded out. A stopped voice therefore
 * keeps its slot until a later `Mix`, though its id is stale at once. The sum then passes through
 * a limiter. There is no locking here, so callers on several threads must provide it.
 */
#include "platform/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/base/AudioClip.h"

namespace henstorm {
namespace {

// An id is the slot + 1 in the low half and the slot's generation in the high half.
constexpr std::size_t kMaxSlots = 0xFFFF;

// Slot 0 in generation 1 gives 0x00010001; adding 1 to the slot keeps 0 free for no voice.
VoiceId MakeId(std::size_t slot, std::uint16_t generation) {
    return (static_cast<VoiceId>(generation) << 16) | static_cast<VoiceId>(slot + 1);
}

// The clip's length in seconds: its samples' when it has them, else what the clip library says.
double LengthOf(const AudioClip& clip, const Pcm* samples) {
    // 66150 frames at 44100 Hz are 1.5 s. The floor of 1 avoids dividing by a zero rate.
    return samples ? static_cast<double>(samples->Frames()) / std::max(samples->rate, 1) : clip.length;
}

}  // namespace

VoiceMixer::VoiceMixer(int outputRate, std::size_t maxVoices)
    : outputRate_(std::max(outputRate, 1)), voices_(std::min(maxVoices, kMaxSlots)) {}

const VoiceMixer::Voice* VoiceMixer::Find(VoiceId voice) const {
    const std::size_t slot = voice & 0xFFFF;
    if (slot == 0 || slot > voices_.size()) return nullptr;
    const Voice& v = voices_[slot - 1];
    // A voice that is fading out no longer answers to its id, so it cannot be changed or revived.
    return v.live && !v.stopping && v.generation == static_cast<std::uint16_t>(voice >> 16) ? &v : nullptr;
}

VoiceMixer::Voice* VoiceMixer::Find(VoiceId voice) {
    return const_cast<Voice*>(static_cast<const VoiceMixer&>(*this).Find(voice));
}

VoiceId VoiceMixer::Start(const VoiceStart& start, const Pcm* samples) {
    if (!start.clip) return 0;
    // The retired copy only begins to fade here and still holds its slot, so the new voice needs
    // another free one.
    RetireOldestCopyOf(start.clip);
    for (std::size_t slot = 0; slot < voices_.size(); ++slot) {
        Voice& v = voices_[slot];
        if (v.live) continue;
        // Read before the reset below wipes it; the step up makes ids from the slot's earlier uses
        // stale.
        const auto generation = static_cast<std::uint16_t>(v.generation + 1);
        const auto category = static_cast<std::size_t>(start.category);
        v = Voice{};
        v.clip = start.clip;
        v.samples = samples;
        v.volume = start.volume;
        // A category beyond the table plays at full level instead of reading past its end.
        v.level = category < std::size(kCategoryLevel) ? kCategoryLevel[category] : 1.0f;
        v.generation = generation;
        v.live = true;
        v.loop = start.loop;
        v.paused = start.paused;
        return MakeId(slot, generation);
    }
    return 0;
}

void VoiceMixer::RetireOldestCopyOf(const AudioClip* clip) {
    int copies = 0;
    Voice* oldest = nullptr;
    for (Voice& v : voices_) {
        if (!v.live || v.stopping || v.clip != clip) continue;
        ++copies;
        // Age is judged by position in the clip, so a loop that has just wrapped counts as young.
        // On a tie the lower slot goes.
        if (!oldest || v.seconds > oldest->seconds) oldest = &v;
    }
    // Each start adds one copy, so retiring one is enough to hold the limit.
    if (copies >= kMaxCopies) oldest->stopping = true;
}

void VoiceMixer::Stop(VoiceId voice) {
    if (Voice* v = Find(voice)) v->stopping = true;
}

void VoiceMixer::SetVolume(VoiceId voice, float volume) {
    if (Voice* v = Find(voice)) v->volume = volume;
}

void VoiceMixer::SetLoop(VoiceId voice, bool loop) {
    if (Voice* v = Find(voice)) v->loop = loop;
}

void VoiceMixer::SetPaused(VoiceId voice, bool paused) {
    if (Voice* v = Find(voice)) v->paused = paused;
}

float VoiceMixer::Time(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? static_cast<float>(v->seconds) : 0.0f;
}

void VoiceMixer::AttachReady(const PcmSource& source) {
    // Includes voices that are held or stopping. A source may still answer null, and the voice is
    // then asked about again next time.
    for (Voice& v : voices_)
        if (v.live && !v.samples) v.samples = source(*v.clip);
}

bool VoiceMixer::waiting() const {
    return std::any_of(voices_.begin(), voices_.end(), [](const Voice& v) { return v.live && !v.samples; });
}

void VoiceMixer::Mix(float* out, int frames) {
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, 0.0f);
    // The buffer is already silent. No voice moves or fades meanwhile, so playback resumes exactly
    // where it was.
    if (paused_) return;
    for (Voice& v : voices_) {
        if (!v.live) continue;
        // A voice that ends partway through the block keeps the frames it has already added.
        if (v.paused ? v.stopping : !MixVoice(v, out, frames)) v.live = false;  // a held voice stops silently
    }
    Limit(out, frames);
}

void VoiceMixer::Limit(float* out, int frames) {
    // Instant attack (nothing passes the ceiling), a release of about 0.1 s.
    const float release = 1.0f - std::exp(-1.0f / (0.1f * static_cast<float>(outputRate_)));
    for (int i = 0; i < frames; ++i) {
        float& left = out[2 * i];
        float& right = out[2 * i + 1];
        left *= kHeadroom;
        right *= kHeadroom;
        // The louder channel sets one gain for both, which keeps the stereo balance.
        const float peak = std::max(std::abs(left), std::abs(right));
        // A peak at twice the ceiling sets the gain to 0.5 for that same frame. Afterwards, at
        // 44100 Hz, each quieter frame closes about 1/4410 of the gap to 1.
        if (peak * limiterGain_ > kCeiling)
            limiterGain_ = kCeiling / peak;
        else
            limiterGain_ += (1.0f - limiterGain_) * release;
        // Catches the rounding that can leave a sample a hair above the ceiling.
        left = std::clamp(left * limiterGain_, -kCeiling, kCeiling);
        right = std::clamp(right * limiterGain_, -kCeiling, kCeiling);
    }
}

// Adds one voice to the block and returns false once it has ended or finished fading, which tells
// `Mix` to free the slot.
bool VoiceMixer::MixVoice(Voice& voice, float* out, int frames) const {
    const double length = LengthOf(*voice.clip, voice.samples);
    const double step = 1.0 / outputRate_;
    const float target = voice.stopping ? 0.0f : voice.volume * voice.level * masterVolume_;
    // The largest gain change per frame: going from 0 to 1 takes `kRampSeconds`, from 0 to 0.5
    // half of that.
    const auto glide = static_cast<float>(1.0 / (kRampSeconds * outputRate_));
    const Pcm* pcm = voice.samples;
    const std::size_t total = pcm ? pcm->Frames() : 0;
    const bool stereo = pcm && pcm->channels >= 2;
    const auto channels = static_cast<std::size_t>(pcm ? std::max(pcm->channels, 1) : 1);
    for (int i = 0; i < frames; ++i) {
        // Checked before the frame is read, so the position is below the length from here on. A
        // loop without length ends, since it could not wrap.
        if (voice.seconds >= length) {
            if (!voice.loop || length <= 0) return false;
            voice.seconds = std::fmod(voice.seconds, length);
        }
        if (voice.applied < target)
            voice.applied = std::min(voice.applied + glide, target);
        else if (voice.applied > target)
            voice.applied = std::max(voice.applied - glide, target);
        if (voice.stopping && voice.applied <= 0) return false;
        float gain = voice.applied;
        // A one-shot clip also fades over its last `kRampSeconds`, so that it does not end in a
        // click: with half of that left, the gain is halved.
        if (!voice.loop) gain *= static_cast<float>(std::min(1.0, (length - voice.seconds) / kRampSeconds));
        // Without samples the time and the glide still run, so a voice whose samples arrive after
        // 0.3 s joins in at 0.3 s.
        if (total > 0 && gain > 0) {
            // Position in source frames: a 22050 Hz clip moves half a frame per output frame at
            // 44100 Hz, so output frame 3 falls at 1.5, midway between source frames 1 and 2.
            const double at = voice.seconds * pcm->rate;
            const auto first = std::min(static_cast<std::size_t>(at), total - 1);
            // After the last frame a loop blends into its first, for a smooth seam; other clips
            // repeat the last, so nothing past the end is read.
            const std::size_t next = first + 1 < total ? first + 1 : (voice.loop ? 0 : first);
            const auto blend = static_cast<float>(at - static_cast<double>(first));
            const float* a = &pcm->samples[first * channels];
            const float* b = &pcm->samples[next * channels];
            const float left = a[0] + (b[0] - a[0]) * blend;
            // A mono clip sounds equally on both sides; channels beyond the second are not heard.
            const float right = stereo ? a[1] + (b[1] - a[1]) * blend : left;
            out[2 * i] += left * gain;
            out[2 * i + 1] += right * gain;
        }
        voice.seconds += step;
    }
    return true;
}

}  // namespace henstorm
