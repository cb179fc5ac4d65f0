/*
 * Turns the patterns of a clip's tracks into notes with a start, a hold, a velocity and a pitch.
 * TrackSteps joins a track's patterns into one run of steps; Steps takes the longest run, and
 * Notes repeats a shorter one to fill the count it is given.
 */
#include "platform/audio/synth/Sequencer.h"

#include <algorithm>
#include <cmath>

namespace henstorm {
namespace {

// The pointers lead into the clip's own patterns, so they are good only while the clip lives
// unchanged.
std::vector<const Pattern::Step*> TrackSteps(const ClipRecipe& clip, const ClipRecipe::Track& track) {
    std::vector<const Pattern::Step*> steps;
    for (const std::string& name : track.patterns) {
        const auto pattern = clip.patterns.find(name);
        if (pattern == clip.patterns.end()) continue;
        for (const Pattern::Step& step : pattern->second.steps) steps.push_back(&step);
    }
    return steps;
}

// Note 69 gives 440 Hz and 81, twelve semitones up, gives 880.
float Frequency(float midi) { return 440.0f * std::exp2((midi - 69.0f) / 12.0f); }

}  // namespace

double Sequencer::StepSeconds(const ClipRecipe& clip) {
    return 60.0 / static_cast<double>(clip.tempo) / static_cast<double>(std::max(clip.stepsPerBeat, 1));
}

std::size_t Sequencer::Steps(const ClipRecipe& clip) {
    std::size_t longest = 0;
    for (const ClipRecipe::Track& track : clip.tracks)
        longest = std::max(longest, TrackSteps(clip, track).size());
    return longest;
}

std::vector<VoiceRenderer::Note> Sequencer::Notes(const ClipRecipe& clip, const ClipRecipe::Track& track,
                                                  std::size_t steps) {
    std::vector<VoiceRenderer::Note> notes;
    const auto instrument = clip.instruments.find(track.instrument);
    const auto trackSteps = TrackSteps(clip, track);
    // The empty check also keeps stepAt from a modulo by zero.
    if (instrument == clip.instruments.end() || trackSteps.empty()) return notes;
    const VoiceRecipe& voice = instrument->second;
    const double stepSeconds = StepSeconds(clip);
    const auto stepAt = [&](std::size_t index) -> const Pattern::Step& {
        return *trackSteps[index % trackSteps.size()];
    };

    for (std::size_t index = 0; index < steps; ++index) {
        const Pattern::Step& step = stepAt(index);
        using Kind = Pattern::Step::Kind;
        if (step.kind != Kind::Hit && step.kind != Kind::Notes) continue;
        // `C4 - - .` holds for 3 steps. The count runs on into the track's next pass, but stops at
        // `steps`.
        std::size_t held = 1;
        while (index + held < steps && stepAt(index + held).kind == Kind::Hold) ++held;

        VoiceRenderer::Note note;
        // Swing delays odd steps: with 0.125 second steps and swing 0.25, step 1 starts at 0.15625
        // seconds.
        note.start = (static_cast<double>(index) + (index % 2 == 1 ? clip.swing : 0.0)) * stepSeconds;
        note.hold = voice.length > 0 ? voice.length : static_cast<double>(held) * stepSeconds;
        note.velocity = step.velocity * track.gain;
        if (step.kind == Kind::Hit) {
            note.freq = voice.freq * std::exp2(track.transpose / 12.0f);
            notes.push_back(note);
        } else if (voice.arpRate > 0 && step.notes.size() > 1) {
            note.freq = Frequency(static_cast<float>(step.notes.front()) + track.transpose);
            // Offsets from the root: C4+E4+G4 becomes one note with 0, 4, 7.
            for (int midi : step.notes) note.chord.push_back(static_cast<float>(midi - step.notes.front()));
            notes.push_back(note);
        } else {
            for (int midi : step.notes) {
                note.freq = Frequency(static_cast<float>(midi) + track.transpose);
                notes.push_back(note);
            }
        }
    }
    return notes;
}

}  // namespace henstorm
