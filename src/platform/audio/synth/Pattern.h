#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace henstorm {

/// A bar-sized piece of a sequence track: one token per step, separated by spaces.
///   C5, F#3, Bb4   a note (MIDI octave numbers: C4 is middle C)
///   C4+E4+G4       a chord (an arpeggio on instruments with an `arpRate`)
///   X, x           a hit at the instrument's own pitch, accented or soft
///   -              holds the previous note one more step
///   .              a rest
///   |              ignored; marks bars for the reader
struct Pattern {
    struct Step {
        enum class Kind { Rest, Hold, Hit, Notes };
        Kind kind = Kind::Rest;
        float velocity = 1.0f;
        std::vector<int> notes;  ///< MIDI note numbers for Kind::Notes, root first
    };

    std::vector<Step> steps;

    /// The pattern written in `text`, or nothing with `error` naming the bad token.
    static std::optional<Pattern> Parse(std::string_view text, std::string& error);
    /// The MIDI number of a note name such as "A4" (69), or nothing.
    static std::optional<int> NoteFromName(std::string_view name);
};

}  // namespace henstorm
