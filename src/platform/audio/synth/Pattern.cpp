/*
 * Turns the text of a track's pattern into steps. Parse cuts the text at white space, drops bar
 * marks and hands each other token to ParseToken, which asks NoteFromName for the pitches of a
 * note or chord. The first bad token ends the parse, with its text in `error`.
 */
#include "platform/audio/synth/Pattern.h"

#include <algorithm>

namespace henstorm {
namespace {

constexpr float kSoftHit = 0.55f;

std::optional<Pattern::Step> ParseToken(std::string_view token) {
    using Kind = Pattern::Step::Kind;
    if (token == ".") return Pattern::Step{Kind::Rest, 1.0f, {}};
    if (token == "-") return Pattern::Step{Kind::Hold, 1.0f, {}};
    if (token == "X") return Pattern::Step{Kind::Hit, 1.0f, {}};
    if (token == "x") return Pattern::Step{Kind::Hit, kSoftHit, {}};
    Pattern::Step chord{Kind::Notes, 1.0f, {}};
    // Each round reads one note, up to the next plus. A token that ends in a plus, such as `C4+`,
    // leaves nothing to read and is refused instead of passing as C4.
    while (!token.empty()) {
        const auto plus = token.find('+');
        const auto note = Pattern::NoteFromName(token.substr(0, plus));
        if (!note) return std::nullopt;
        chord.notes.push_back(*note);
        if (plus == std::string_view::npos) break;
        token.remove_prefix(plus + 1);
        if (token.empty()) return std::nullopt;
    }
    return chord;
}

}  // namespace

std::optional<int> Pattern::NoteFromName(std::string_view name) {
    static constexpr int kLetterSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
    int semitone = kLetterSemitone[name[0] - 'A'];
    std::size_t at = 1;
    if (name[at] == '#' || name[at] == 'b') semitone += name[at++] == '#' ? 1 : -1;
    // Exactly one octave digit must end the name. The length test comes first, so `Bb` is refused
    // here without a read past its end.
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '9') return std::nullopt;
    // C4 gives 12 * 5 + 0 = 60; Cb4 gives 59.
    return 12 * (name[at] - '0' + 1) + semitone;
}

std::optional<Pattern> Pattern::Parse(std::string_view text, std::string& error) {
    Pattern pattern;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto start = text.find_first_not_of(" \t\n", at);
        if (start == std::string_view::npos) break;
        const auto end = std::min(text.find_first_of(" \t\n", start), text.size());
        const auto token = text.substr(start, end - start);
        at = end;
        if (token == "|") continue;
        auto step = ParseToken(token);
        if (!step) {
            error = "bad step '" + std::string(token) +
                    "' (expected a note like C#4, a chord like C4+E4, X, x, - or .)";
            return std::nullopt;
        }
        pattern.steps.push_back(std::move(*step));
    }
    if (pattern.steps.empty()) {
        error = "pattern has no steps";
        return std::nullopt;
    }
    return pattern;
}

}  // namespace henstorm
