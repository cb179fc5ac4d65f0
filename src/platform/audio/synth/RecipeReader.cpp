/*
 * Turns a recipe file's JSON into checked clip recipes. Read tests the shape of the file, then
 * ReadClip takes each clip through the same stages: resolve its "like" chain, read the record
 * strictly, parse the patterns, read the instruments its tracks name, and check the ranges and the
 * cost of the result. One Checker goes through all stages of a clip and keeps the first problem,
 * which becomes the clip's error. The order matters: instruments are found through the tracks, and
 * the step counts in CheckClip need the parsed patterns.
 */
#include "platform/audio/synth/RecipeReader.h"

#include <algorithm>
#include <initializer_list>
#include <sstream>
#include <string_view>
#include <utility>

#include "platform/audio/synth/EffectChain.h"
#include "platform/audio/synth/Envelope.h"
#include "platform/audio/synth/Filter.h"
#include "platform/audio/synth/Oscillator.h"
#include "platform/audio/synth/Sequencer.h"
#include "platform/json/JsonPreview.h"

namespace henstorm {
namespace {

using nlohmann::json;

// Counts the links that may be followed: the clip itself is depth 0, so a chain of eight "like"
// links resolves and a ninth is an error. This is also what ends a circle, such as two clips that
// name each other.
constexpr int kMaxLikeDepth = 8;
constexpr double kMaxSeconds = 60.0;
constexpr std::size_t kMaxStages = 8;
constexpr std::size_t kMaxVoices = 64;
constexpr std::size_t kMaxSteps = 4096;
constexpr std::size_t kMaxChordNotes = 8;
// Rendering costs about this many seconds of voices per clip at most; the music needs under 100.
constexpr double kMaxVoiceSeconds = 600.0;

// A stream drops trailing zeros, so a limit reads as 0.5 in a message where std::to_string would
// give 0.500000.
std::string Number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// Collects the first problem found, with the path of the value at fault.
class Checker {
public:
    // Later problems are dropped, not appended, so callers may go on checking after a failure. The
    // caller builds `problem` even when `ok` holds, which is why Range and Name test first.
    void Require(bool ok, const std::string& problem) {
        if (!ok && error.empty()) error = problem;
    }
    // The texts, the path included, are made only for a value at fault: a game's recipes hold thousands
    // of good ones. The path is `path` followed by `key`.
    void Range(double value, double low, double high, std::string_view path, std::string_view key = {}) {
        // Both ends are allowed. The test is written as what passes, so a NaN, which fails every
        // comparison, is reported rather than let through.
        if (value >= low && value <= high) return;
        Require(false, std::string(path) + std::string(key) + " must be between " + Number(low) + " and " +
                           Number(high) + " (is " + Number(value) + ")");
    }
    void Name(bool known, std::string_view kind, const std::string& name, const std::string& path) {
        if (!known) Require(false, path + ": unknown " + std::string(kind) + " '" + name + "'");
    }

    std::string error;
};

std::string Index(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}
std::string Member(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

// Records and arrays of records: the values that have keys to check.
template <class T>
constexpr bool kHasKeys = JsonRecordType<T>;
// Follows a vector down to its element type: a list of records has keys to check, a list of
// strings or numbers has none.
template <class T>
constexpr bool kHasKeys<std::vector<T>> = kHasKeys<T>;

// Every key of `given`, the JSON that `read` was read from, must name a member of its record, down through
// records and arrays of them. The declared names tell, so no JSON is written back to compare.
template <class T>
void CheckKnownKeys(const json& given, const T& read, const std::string& path, Checker& check,
                    std::initializer_list<std::string_view> extra = {}) {
    if constexpr (JsonRecordType<T>) {
        if (!given.is_object()) return;
        for (const auto& item : given.items()) {
            // a name, not a structured binding: clang 14 cannot capture those
            const std::string& key = item.key();
            // `extra` holds keys that are legal here though the record does not declare them. The
            // nested calls below do not pass it on, so it covers this one level: "instruments" is
            // accepted in a clip, but not for that reason inside one of its layers.
            if (std::find(extra.begin(), extra.end(), key) != extra.end()) continue;
            // The visit does two jobs: its result tells whether the record declares the key, and
            // its callback gets the typed member, whose type decides if there is a deeper level to
            // check.
            const bool known = VisitJsonMember(read, key, [&]<class M>(const M& member) {
                if constexpr (kHasKeys<M>) CheckKnownKeys(item.value(), member, Member(path, key), check);
            });
            if (!known) check.Require(false, "unknown key '" + Member(path, key) + "'");
        }
    } else {
        // Elements are paired by index, so the two lists must have the same length before read[i]
        // can be used.
        if (!given.is_array() || given.size() != read.size()) return;
        for (std::size_t i = 0; i < given.size(); ++i)
            CheckKnownKeys(given[i], read[i], Index(path, i), check);
    }
}

template <class Record>
bool ReadStrict(const json& given, Record& out, const std::string& path, Checker& check,
                std::initializer_list<std::string_view> extra = {}) {
    std::string error;
    // A value that does not fit the record is reported here, before any key is looked up, because
    // CheckKnownKeys compares the JSON with a record that was read from it. A clip has an empty
    // path, so its message stands without a prefix.
    if (!ReadJsonRecordFromValue(given, out, &error)) {
        check.Require(false, path.empty() ? error : path + ": " + error);
        return false;
    }
    CheckKnownKeys(given, out, path, check, extra);
    // Looks at the whole Checker, not just this record: a problem noted earlier also makes the
    // result false and stops the caller.
    return check.error.empty();
}

void CheckStages(const std::vector<FilterRecipe>& filters, const std::string& path, Checker& check) {
    check.Require(filters.size() <= kMaxStages,
                  path + ": at most " + std::to_string(kMaxStages) + " filters");
    for (std::size_t i = 0; i < filters.size(); ++i) {
        const FilterRecipe& filter = filters[i];
        const std::string at = Index(path, i);
        check.Name(Filter::TypeFromName(filter.type).has_value(), "filter type", filter.type, at);
        check.Range(filter.cutoff, 10, 24000, at, ".cutoff");
        // A cutoffEnd of 0 is accepted although it lies below the range. Any other value must keep
        // to the same 10 to 24000 as the cutoff.
        if (filter.cutoffEnd != 0) check.Range(filter.cutoffEnd, 10, 24000, at, ".cutoffEnd");
        check.Range(filter.q, 0.1, 50, at, ".q");
        check.Range(filter.gain, 0, 16, at, ".gain");
    }
}

// Chosen over the filter version by the element type of the list. The limits apply to every field
// whatever the effect's type, so a bad `.bits` is an error even on an effect of another kind.
void CheckStages(const std::vector<EffectRecipe>& effects, const std::string& path, Checker& check) {
    check.Require(effects.size() <= kMaxStages,
                  path + ": at most " + std::to_string(kMaxStages) + " effects");
    for (std::size_t i = 0; i < effects.size(); ++i) {
        const EffectRecipe& effect = effects[i];
        const std::string at = Index(path, i);
        check.Name(EffectChain::IsKnownEffect(effect.type), "effect type", effect.type, at);
        check.Range(effect.delay, 0.001, 5, at, ".delay");
        check.Range(effect.feedback, 0, 0.95, at, ".feedback");
        check.Range(effect.mix, 0, 2, at, ".mix");
        check.Range(effect.amount, 0.1, 100, at, ".amount");
        check.Range(effect.bits, 1, 24, at, ".bits");
        check.Range(effect.hold, 1, 64, at, ".hold");
        check.Range(effect.threshold, 0.01, 1, at, ".threshold");
        check.Range(effect.release, 0.001, 10, at, ".release");
    }
}

// Shared by a clip's layers and by the instruments of its tracks, so both keep to the same limits.
// `path` tells them apart in messages, as in `layers[2].freq` and `instruments.bass.freq`.
void CheckVoice(const VoiceRecipe& voice, const std::string& path, Checker& check) {
    check.Name(Oscillator::WaveFromName(voice.wave).has_value(), "wave", voice.wave, path + ".wave");
    check.Range(voice.freq, 1, 20000, path, ".freq");
    check.Range(voice.duty, 0, 1, path, ".duty");
    check.Range(voice.noise, 0, 1, path, ".noise");
    check.Range(voice.slideFrom, -96, 96, path, ".slideFrom");
    check.Range(voice.slideTo, -96, 96, path, ".slideTo");
    check.Range(voice.slideTime, 0, 10, path, ".slideTime");
    check.Range(voice.vibratoDepth, -24, 24, path, ".vibratoDepth");
    check.Range(voice.vibratoRate, 0, 100, path, ".vibratoRate");
    check.Range(voice.vibratoDelay, 0, 10, path, ".vibratoDelay");
    check.Range(voice.arpRate, 0, 200, path, ".arpRate");
    check.Require(voice.arp.size() <= kMaxChordNotes, path + ".arp: at most 8 offsets");
    for (std::size_t i = 0; i < voice.arp.size(); ++i)
        check.Range(voice.arp[i], -48, 48, Index(path + ".arp", i));
    // These five share the limits 0 to 10. Path and key go to Range separately, so no text is
    // joined for a value that passes.
    for (const auto& [value, key] : {std::pair{voice.attack, ".attack"},
                                     {voice.decay, ".decay"},
                                     {voice.release, ".release"},
                                     {voice.length, ".length"},
                                     {voice.at, ".at"}})
        check.Range(value, 0, 10, path, key);
    check.Range(voice.sustain, 0, 1, path, ".sustain");
    check.Range(voice.gain, 0, 16, path, ".gain");
    check.Range(voice.pan, -1, 1, path, ".pan");
    const VoiceRecipe::Repeat& repeat = voice.repeat;
    // VoiceSeconds multiplies a layer's sounding time by this count, so the lower limit of 1 keeps
    // every layer in the cost.
    check.Range(repeat.count, 1, 512, path, ".repeat.count");
    check.Range(repeat.interval, 0, 10, path, ".repeat.interval");
    check.Range(repeat.intervalScale, 0.1, 10, path, ".repeat.intervalScale");
    check.Range(repeat.timeJitter, 0, 10, path, ".repeat.timeJitter");
    check.Range(repeat.pitchJitter, 0, 24, path, ".repeat.pitchJitter");
    check.Range(repeat.gainJitter, 0, 1, path, ".repeat.gainJitter");
    CheckStages(voice.filters, path + ".filters", check);
    CheckStages(voice.formants, path + ".formants", check);
    CheckStages(voice.effects, path + ".effects", check);
}

// The clip's JSON with every "like" resolved, or null with a problem noted.
json Merge(const json& clips, const std::string& name, int depth, Checker& check) {
    // `at` throws on a missing name, so `name` must be a clip of this file. ReadClip gets its
    // names from the file itself, and the recursion below follows a link only after the `contains`
    // test.
    const json& own = clips.at(name);
    if (!own.is_object()) {
        check.Require(false, "a clip must be an object");
        return nullptr;
    }
    const auto like = own.find("like");
    if (like == own.end()) return own;
    if (!like->is_string() || !clips.contains(like->get<std::string>())) {
        check.Require(false, "like: no clip named " + JsonPreview::Of(*like) + " in this file");
        return nullptr;
    }
    if (depth >= kMaxLikeDepth) {
        check.Require(false, "like: chain too long or circular");
        return nullptr;
    }
    // The other clip is resolved in full first, so patches apply from the far end of the chain
    // inwards. If a is like b and b is like c, the result is c, patched by b, then by a. A null
    // from any depth is passed straight up, with its problem already noted.
    json merged = Merge(clips, like->get<std::string>(), depth + 1, check);
    if (merged.is_null()) return nullptr;
    json patch = own;
    patch.erase("like");
    // JSON merge patch: objects merge key by key, an array replaces the other array whole, and a
    // null removes the key. With {"tempo": 120, "peak": 0.8} as the base, an own {"tempo": 140}
    // gives tempo 140 and peak 0.8, while an own "layers" list replaces all the layers of the
    // base.
    merged.merge_patch(patch);
    return merged;
}

// As Merge, but a clip without "like" (most of them) is read in place; `merged` holds one with it.
const json* Resolve(const json& clips, const std::string& name, Checker& check, json& merged) {
    const json& own = clips.at(name);
    // The result points either into `clips` or at the caller's `merged`, so both must outlive its
    // use. A value that is not an object goes on to Merge, which notes the problem.
    if (own.is_object() && !own.contains("like")) return &own;
    merged = Merge(clips, name, 0, check);
    return merged.is_null() ? nullptr : &merged;
}

void ReadPatterns(const json& given, ClipRecipe& recipe, Checker& check) {
    // Null stands for an absent key, as MemberOrNull returns it. Tracks that name a pattern then
    // fail in CheckClip.
    if (given.is_null()) return;
    check.Require(given.is_object(), "patterns must be an object of names to step texts");
    if (!check.error.empty()) return;
    for (const auto& [name, text] : given.items()) {
        check.Require(text.is_string(), "patterns." + name + " must be a string");
        // Must return before the text is fetched, since `get` throws on a value that is not a
        // string.
        if (!check.error.empty()) return;
        std::string problem;
        auto pattern = Pattern::Parse(text.get<std::string>(), problem);
        check.Require(pattern.has_value(), "patterns." + name + ": " + problem);
        if (!pattern) return;
        for (const Pattern::Step& step : pattern->steps)
            check.Require(step.notes.size() <= kMaxChordNotes,
                          "patterns." + name + ": at most 8 notes in a chord");
        recipe.patterns.emplace(name, std::move(*pattern));
    }
}

void ReadInstruments(const json& shared, const json& own, ClipRecipe& recipe, Checker& check) {
    check.Require(own.is_null() || own.is_object(), "instruments must be an object of names to voices");
    // Goes by what the tracks name, so an instrument of the file that no track of this clip plays
    // is not read here. The loop stops at the first problem.
    for (std::size_t i = 0; i < recipe.tracks.size() && check.error.empty(); ++i) {
        const std::string& name = recipe.tracks[i].instrument;
        // Several tracks may play one instrument; it is read and checked for the first of them.
        if (recipe.instruments.contains(name)) continue;
        const bool inShared = shared.is_object() && shared.contains(name);
        const bool inOwn = own.is_object() && own.contains(name);
        check.Name(inShared || inOwn, "instrument", name, Index("tracks", i) + ".instrument");
        if (!check.error.empty()) return;
        // A file's instrument the clip does not patch is read in place.
        json patched;
        if (inOwn) {
            // With a shared {"wave": "saw", "gain": 0.5} and an own {"gain": 0.8}, the voice is a
            // saw at gain 0.8. An instrument found only in the clip is patched over an empty
            // object. The shared one is copied first, so other clips still see it unchanged.
            patched = inShared ? shared.at(name) : json::object();
            patched.merge_patch(own.at(name));
        }
        const json& voice = inOwn ? patched : shared.at(name);
        VoiceRecipe instrument;
        const std::string path = "instruments." + name;
        if (!ReadStrict(voice, instrument, path, check)) return;
        CheckVoice(instrument, path, check);
        recipe.instruments.emplace(name, std::move(instrument));
    }
}

// The total sounding time of every note the clip plays: what rendering it costs.
double VoiceSeconds(const ClipRecipe& recipe) {
    const auto sounding = [](const VoiceRecipe& voice, double hold) {
        return Envelope(voice.attack, voice.decay, voice.sustain, voice.release, static_cast<float>(hold))
            .Length();
    };
    double seconds = 0.0;
    // A layer costs its sounding time once per repeat: four repeats of a voice that sounds for 0.5
    // seconds make 2 voice-seconds.
    for (const VoiceRecipe& layer : recipe.layers)
        seconds += layer.repeat.count * sounding(layer, layer.length);
    const std::size_t steps = Sequencer::Steps(recipe);
    for (const ClipRecipe::Track& track : recipe.tracks) {
        const auto instrument = recipe.instruments.find(track.instrument);
        if (instrument == recipe.instruments.end()) continue;
        // Uses the same notes the Sequencer makes for playing, with short tracks repeated to the
        // full number of steps. A chord of three counts three times, but an arpeggio counts once,
        // as it is a single note.
        for (const VoiceRenderer::Note& note : Sequencer::Notes(recipe, track, steps))
            seconds += sounding(instrument->second, note.hold);
    }
    return seconds;
}

// Runs last, on a recipe whose patterns and instruments are already in place. The cheap checks
// come first, and the steps that do arithmetic or build notes from the values wait until no
// problem has been noted.
void CheckClip(const ClipRecipe& recipe, Checker& check) {
    check.Range(recipe.length, 0, kMaxSeconds, "length");
    check.Range(recipe.peak, 0.01, 1, "peak");
    check.Range(recipe.speed, 0.25, 4, "speed");
    check.Range(recipe.tempo, 20, 400, "tempo");
    check.Range(recipe.stepsPerBeat, 1, 16, "stepsPerBeat");
    check.Range(recipe.swing, 0, 0.5, "swing");
    check.Require(recipe.layers.size() <= kMaxVoices && recipe.tracks.size() <= kMaxVoices,
                  "at most 64 layers and 64 tracks");
    for (std::size_t i = 0; i < recipe.layers.size(); ++i)
        CheckVoice(recipe.layers[i], Index("layers", i), check);
    for (std::size_t i = 0; i < recipe.tracks.size(); ++i) {
        const ClipRecipe::Track& track = recipe.tracks[i];
        check.Require(!track.patterns.empty(), Index("tracks", i) + ".patterns must not be empty");
        for (const std::string& pattern : track.patterns)
            check.Name(recipe.patterns.contains(pattern), "pattern", pattern,
                       Index("tracks", i) + ".patterns");
        check.Range(track.transpose, -48, 48, Index("tracks", i) + ".transpose");
        check.Range(track.gain, 0, 16, Index("tracks", i) + ".gain");
    }
    check.Require(Sequencer::Steps(recipe) <= kMaxSteps, "a sequence may have at most 4096 steps");
    check.Require(recipe.length > 0 || !recipe.tracks.empty(), "needs a length or a sequence");
    // StepSeconds divides by the tempo, so this waits until the ranges have passed. At tempo 120
    // with 4 steps per beat a step lasts 0.125 seconds, and the 60 second limit allows 480 steps.
    if (!recipe.tracks.empty() && check.error.empty()) {
        const double seconds = static_cast<double>(Sequencer::Steps(recipe)) * Sequencer::StepSeconds(recipe);
        check.Range(seconds, 0, kMaxSeconds, "sequence seconds");
    }
    CheckStages(recipe.filters, "filters", check);
    CheckStages(recipe.effects, "effects", check);
    // Adding up the cost builds every note of every track, so it is done only once the limits on
    // steps, tracks and chord sizes are known to hold.
    if (check.error.empty()) {
        const double voiceSeconds = VoiceSeconds(recipe);
        check.Require(voiceSeconds <= kMaxVoiceSeconds,
                      "plays " + Number(voiceSeconds) + " voice-seconds; at most " +
                          Number(kMaxVoiceSeconds) + " render in reasonable time");
    }
}

// Read in place rather than copied: the file's instruments are looked at once for every clip.
const json& MemberOrNull(const json& object, const char* key) {
    // Static, so that the returned reference stays valid after the call. In the other case it
    // points into `object`, which must outlive it.
    static const json kNull;
    const auto found = object.find(key);
    return found == object.end() ? kNull : *found;
}

RecipeReader::Clip ReadClip(const json& file, const std::string& name) {
    RecipeReader::Clip clip{name, {}, {}};
    Checker check;
    json merged;
    const json* given = Resolve(file.at("clips"), name, check, merged);
    // The two named keys are left out of the strict read because the next calls handle them:
    // patterns are step texts to parse, and instruments must first be patched over those of the
    // file.
    if (given != nullptr && ReadStrict(*given, clip.recipe, "", check, {"instruments", "patterns"})) {
        ReadPatterns(MemberOrNull(*given, "patterns"), clip.recipe, check);
        ReadInstruments(MemberOrNull(file, "instruments"), MemberOrNull(*given, "instruments"), clip.recipe,
                        check);
        CheckClip(clip.recipe, check);
    }
    clip.error = check.error;
    return clip;
}

}  // namespace

std::vector<RecipeReader::Clip> RecipeReader::Read(const json& file, std::string& fileError) {
    std::vector<Clip> clips;
    fileError.clear();
    // The order of the tests matters: `contains` comes before `at`, which would throw on a missing
    // key.
    if (!file.is_object() || !file.contains("clips") || !file.at("clips").is_object()) {
        fileError = "expected an object with \"clips\" (and optionally \"instruments\")";
        return clips;
    }
    for (const auto& [key, value] : file.items()) {
        if (key != "clips" && key != "instruments") {
            fileError = "unknown key '" + key + "'";
            return clips;
        }
    }
    if (file.contains("instruments") && !file.at("instruments").is_object()) {
        fileError = "\"instruments\" must be an object of names to voices";
        return clips;
    }
    // A bad clip is kept with its error and does not stop the ones after it. The names come sorted
    // because nlohmann::json stores an object as an ordered map.
    for (const auto& [name, value] : file.at("clips").items()) clips.push_back(ReadClip(file, name));
    return clips;
}

}  // namespace henstorm
