/*
 * Mixes each frame's worth of time into a growing buffer and can write that buffer out as a WAV
 * file. `Advance` drives it all: it hands late samples to waiting voices, turns seconds into whole
 * frames and appends the mix.
 */
#include "platform/audio/CapturingAudioOutput.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "platform/engine/Log.h"

namespace henstorm {
namespace {

// Writes the lowest byte first, as WAV requires, whatever the byte order of the machine.
void Put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

CapturingAudioOutput::CapturingAudioOutput(PcmSource samples) : source_(std::move(samples)), mixer_(kRate) {}

VoiceId CapturingAudioOutput::StartVoice(const VoiceStart& start) {
    return mixer_.Start(start, start.clip && source_ ? source_(*start.clip) : nullptr);
}

void CapturingAudioOutput::Advance(float seconds) {
    if (source_ && mixer_.waiting()) mixer_.AttachReady(source_);
    // The fraction of a frame is carried over so that no time is lost: 0.0167 s is 736.47 frames,
    // so 736 are mixed and 0.47 stays owed.
    owed_ += static_cast<double>(seconds) * kRate;
    const int frames = static_cast<int>(owed_);
    owed_ -= frames;
    if (frames <= 0) return;
    const std::size_t at = captured_.size();
    // A block that would pass the limit is dropped whole.
    if (at / 2 + static_cast<std::size_t>(frames) > static_cast<std::size_t>(kMaxSeconds * kRate)) {
        if (!full_) Log::Warning("audio capture: full after 600 s; the rest is not kept");
        full_ = true;
        return;
    }
    captured_.resize(at + static_cast<std::size_t>(frames) * 2);
    mixer_.Mix(captured_.data() + at, frames);
}

bool CapturingAudioOutput::WriteWav(const std::string& path, std::string& error) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = path + ": cannot be written";
        return false;
    }
    const auto dataBytes = static_cast<std::uint32_t>(captured_.size() * 2);
    out.write("RIFF", 4);
    // The size of all that follows this field: 36 more header bytes and the samples.
    Put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, 2, 2);  // stereo
    Put(out, kRate, 4);
    Put(out, kRate * 4, 4);
    Put(out, 4, 2);
    Put(out, 16, 2);
    out.write("data", 4);
    Put(out, dataBytes, 4);
    for (float sample : captured_) {
        // Clamped before scaling, since 1.2 would give 39320, which does not fit in 16 bits.
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
        Put(out, static_cast<std::uint16_t>(value), 2);
    }
    out.close();
    // Checked after closing, because buffered bytes may fail only when flushed.
    if (!out) {
        error = path + ": writing failed";
        return false;
    }
    return true;
}

}  // namespace henstorm
