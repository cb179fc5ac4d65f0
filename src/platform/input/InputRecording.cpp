/*
 * Reads and writes input files: a format line, optional seed and scene lines, events by frame and
 * a closing end line. Load checks the size and passes the text to Parse, which splits it into
 * words and feeds them to a Reader. The Reader judges each line and appends events; Check then
 * sorts them and judges them against each other. FrameSecondsAt answers from the table that Check
 * fills, so it needs a parsed recording. For writing, Header comes first, then AppendLine for each
 * event, then AppendEnd.
 */
#include "platform/input/InputRecording.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/input/KeySet.h"

namespace henstorm {
namespace {

constexpr std::string_view kMagic = "henstorm-input";
constexpr std::uint64_t kMaxFrame = 1'000'000'000;  // over six months at 60 frames a second
constexpr double kMaxCoordinate = 1e6;              // far beyond any window, but finite
constexpr float kMaxFrameSeconds = 1;

using Kind = InputEvent::Kind;

// Carriage returns count as blanks, so files with Windows line ends read the same. The words are
// views into the line's text, which must outlive them.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(" \t\r", at);
        if (start == std::string_view::npos) break;
        // The last word has no blank after it; min turns the resulting npos into the line's
        // length.
        const std::size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

// The whole word must be a number that fits the type: "12x" fails because ptr stops before the
// end, and "-1" fails for an unsigned type. For floating types "inf" and "nan" do parse, so
// callers check the range themselves.
template <class Number>
bool ParseNumber(std::string_view word, Number& out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc{} && ptr == end;
}

template <class Number>
void AppendNumber(Number value, std::string& text) {
    // to_chars writes the shortest text that reads back to the same value, which is what lets a
    // recorded double return exactly. 40 characters are enough for a 64-bit integer, a float or a
    // double.
    char buffer[40];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    text.append(buffer, end);
}

// Reads the lines after the format line; the caller checks the whole afterwards.
class Reader {
public:
    Reader(InputRecording& out, std::string& error) : out_(out), error_(error) {}

    // Sorts out a line by its first word. There must be at least one word, which Parse ensures by
    // skipping blank lines.
    bool Line(int number, const std::vector<std::string_view>& words) {
        line_ = number;
        if (ended_) return Fail("nothing may follow the 'end' line");
        const std::string_view first = words[0];
        if (first == "seed" || first == "scene") return Header(words);
        if (first == "end") return End(words);
        std::uint64_t frame = 0;
        // Refusing frame 0 lets a lastFrame_ of 0 mean that no event line has been read yet, which
        // Header relies on.
        if (!ParseNumber(first, frame) || frame < 1 || frame > kMaxFrame)
            return Fail("expected a frame number from 1 to " + std::to_string(kMaxFrame) +
                        ", 'seed', 'scene' or "
                        "'end', got '" +
                        std::string(first) + "'");
        // An equal frame is fine, since several things may change in one frame.
        if (frame < lastFrame_)
            return Fail("frame " + std::to_string(frame) + " comes after frame " +
                        std::to_string(lastFrame_));
        lastFrame_ = frame;
        if (words.size() < 2) return Fail("frame " + std::to_string(frame) + " has no event");
        return Event(frame, words);
    }

    bool ended() const { return ended_; }

private:
    bool Fail(const std::string& message) {
        error_ = "line " + std::to_string(line_) + ": " + message;
        return false;
    }

    // The two header lines may come in either order, and a repeated one replaces the earlier
    // value. Each takes a single word, so a scene name with a space in it is refused.
    bool Header(const std::vector<std::string_view>& words) {
        if (lastFrame_ > 0) return Fail("'" + std::string(words[0]) + "' must come before the first event");
        if (words.size() != 2) return Fail("'" + std::string(words[0]) + "' takes one value");
        if (words[0] == "scene") {
            out_.scene = std::string(words[1]);
            return true;
        }
        std::uint64_t seed = 0;
        if (!ParseNumber(words[1], seed)) return Fail("the seed must be a whole number >= 0");
        out_.seed = seed;
        return true;
    }

    // Events are not compared with endFrame here but in Check, which also sees the ones that Then
    // adds: a tap on frame 9 with "end 9" is refused there, because its release falls on frame 10.
    bool End(const std::vector<std::string_view>& words) {
        if (words.size() != 2 || !ParseNumber(words[1], out_.endFrame) || out_.endFrame > kMaxFrame)
            return Fail("'end' takes the last frame, a whole number up to " + std::to_string(kMaxFrame));
        ended_ = true;
        return true;
    }

    bool Position(std::string_view xWord, std::string_view yWord, InputEvent& event) {
        if (!ParseNumber(xWord, event.x) || !ParseNumber(yWord, event.y) || !std::isfinite(event.x) ||
            !std::isfinite(event.y) || std::abs(event.x) > kMaxCoordinate ||
            std::abs(event.y) > kMaxCoordinate)
            return Fail("expected a position in canvas units, got '" + std::string(xWord) + " " +
                        std::string(yWord) + "'");
        return true;
    }

    bool Key(std::string_view word, InputEvent& event) {
        const std::optional<KeyCode> key = KeyNamed(word);
        if (!key)
            return Fail("unknown key '" + std::string(word) +
                        "' (keys: Escape, P, Return, Up, Down, Left, "
                        "Right, W, A, S, D)");
        event.key = *key;
        return true;
    }

    void Add(InputEvent event) { out_.events.push_back(event); }

    // In words, the frame comes first, then the event's name, then its values. Each branch
    // finishes its checks before it adds anything, so a refused line leaves no event behind.
    bool Event(std::uint64_t frame, const std::vector<std::string_view>& words) {
        const std::string_view name = words[1];
        InputEvent event;
        event.frame = frame;
        event.line = line_;
        // n counts the values alone; the frame and the name are the other two words, so a press
        // with its 2 values needs 4. This test must come first in each condition, as it guards the
        // access to words[2] and words[3].
        auto values = [&](std::size_t n) {
            if (words.size() == n + 2) return true;
            return Fail("'" + std::string(name) + "' takes " + std::to_string(n) + " value(s)");
        };
        if (name == "press" || name == "move" || name == "tap") {
            if (!values(2) || !Position(words[2], words[3], event)) return false;
            event.kind = name == "move" ? Kind::Move : Kind::Press;
            Add(event);
            // "12 tap 540 960" becomes a Press on frame 12 and a Release on frame 13.
            if (name == "tap") Then(event, Kind::Release);
            return true;
        }
        if (name == "release") {
            if (!values(0)) return false;
            event.kind = Kind::Release;
            Add(event);
            return true;
        }
        if (name == "down" || name == "up" || name == "key") {
            if (!values(1) || !Key(words[2], event)) return false;
            event.kind = name == "up" ? Kind::KeyUp : Kind::KeyDown;
            Add(event);
            if (name == "key") Then(event, Kind::KeyUp);
            return true;
        }
        if (name == "stick") {
            float x = 0, y = 0;
            if (!values(2)) return false;
            // The negated form also refuses nan, for which every such comparison is false.
            if (!ParseNumber(words[2], x) || !ParseNumber(words[3], y) || !(std::abs(x) <= 1) ||
                !(std::abs(y) <= 1))
                return Fail("a stick direction is two numbers from -1 to 1");
            event.kind = Kind::Stick;
            event.x = x;
            event.y = y;
            Add(event);
            return true;
        }
        if (name == "focus") {
            if (!values(1) || (words[2] != "on" && words[2] != "off"))
                return Fail("'focus' takes 'on' or 'off'");
            event.kind = Kind::Focus;
            event.focused = words[2] == "on";
            Add(event);
            return true;
        }
        if (name == "dt") {
            if (!values(1)) return false;
            if (!ParseNumber(words[2], event.seconds) ||
                !(event.seconds > 0 && event.seconds <= kMaxFrameSeconds))
                return Fail("a frame time is a number of seconds above 0 and at most 1");
            event.kind = Kind::FrameSeconds;
            Add(event);
            return true;
        }
        return Fail("unknown event '" + std::string(name) + "'");
    }

    // The second half of a one-frame tap or key press, on the next frame.
    void Then(InputEvent event, Kind kind) {
        // This can put events out of order: a tap on frame 5 followed by another line for frame 5
        // leaves 5, 6, 5 in the list. Check sorts them later, and lastFrame_ stays at 5 so that
        // the second line is still accepted.
        event.frame += 1;
        event.kind = kind;
        Add(event);
    }

    InputRecording& out_;
    std::string& error_;
    int line_ = 0;
    std::uint64_t lastFrame_ = 0;
    bool ended_ = false;
};

}  // namespace

// The recording is reset first and filled as lines are read, so after a failure it may hold part
// of the file.
bool InputRecording::Parse(std::string_view text, InputRecording& out, std::string& error) {
    out = {};
    Reader reader(out, error);
    bool sawFormat = false;
    int number = 0;
    // With <=, text that ends in a newline yields one last empty line, which is skipped. A final
    // line without a newline ends at text.size(), and at then moves one past it and stops the
    // loop.
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++number;
        const std::vector<std::string_view> words = Words(line);
        // Blank and comment lines have already been counted in number, so messages give the line
        // an editor shows. They may also stand before the format line.
        if (words.empty() || words[0].starts_with('#')) continue;
        if (!sawFormat) {
            if (words.size() != 2 || words[0] != kMagic) {
                error = "line " + std::to_string(number) + ": not an input file (it must start with '" +
                        std::string(kMagic) + " " + std::to_string(kVersion) + "')";
                return false;
            }
            // The version is compared as text, so a leading zero makes it a different one.
            if (words[1] != std::to_string(kVersion)) {
                error = "line " + std::to_string(number) + ": input file version '" + std::string(words[1]) +
                        "' is not supported (this build reads version " + std::to_string(kVersion) + ")";
                return false;
            }
            sawFormat = true;
            continue;
        }
        if (!reader.Line(number, words)) return false;
    }
    if (!sawFormat) {
        error = "empty: not an input file";
        return false;
    }
    // Without this test, a file cut off at a line break would pass for a shorter run.
    if (!reader.ended()) {
        error = "truncated: the 'end' line is missing";
        return false;
    }
    return out.Check(error);
}

// Plays the events through in order, tracking the press and the keys, and refuses a change that
// doesn't fit their state. It also appends to frameSeconds_, which is empty at this point because
// Parse starts from a fresh recording.
bool InputRecording::Check(std::string& error) {
    // The sort must be stable so that events of one frame keep the order they were added in: of
    // two dt lines on the same frame, the later one then wins in FrameSecondsAt.
    std::stable_sort(events.begin(), events.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
    bool pressed = false;
    KeySet held;
    std::uint64_t frame = 0;
    bool pressChanged = false;
    KeySet keysChanged;
    auto fail = [&error](const InputEvent& e, const std::string& message) {
        error = "line " + std::to_string(e.line) + ": " + message;
        return false;
    };
    for (const InputEvent& e : events) {
        if (e.frame > endFrame)
            return fail(e, "frame " + std::to_string(e.frame) + " is after the end (frame " +
                               std::to_string(endFrame) + ")");
        // pressChanged and keysChanged cover a single frame, while pressed and held carry on
        // through the whole run.
        if (e.frame != frame) {
            frame = e.frame;
            pressChanged = false;
            keysChanged = {};
        }
        const bool press = e.kind == Kind::Press || e.kind == Kind::Release;
        const bool key = e.kind == Kind::KeyDown || e.kind == Kind::KeyUp;
        // InputModule compares one sample per frame with the last, so a press made and lifted
        // within a frame would leave no edge to see. Testing this before the state checks gives
        // the message that names the remedy. Different keys may still change in the same frame.
        if ((press && pressChanged) || (key && keysChanged.Has(e.key)))
            return fail(e, "goes down and up in the same frame " + std::to_string(e.frame) +
                               "; they need frames of their own ('tap' and 'key' do that)");
        if (e.kind == Kind::Press && pressed) return fail(e, "the press is already down");
        if (e.kind == Kind::Release && !pressed) return fail(e, "there is no press to release");
        if (e.kind == Kind::KeyDown && held.Has(e.key))
            return fail(e, std::string(KeyName(e.key)) + " is already down");
        if (e.kind == Kind::KeyUp && !held.Has(e.key))
            return fail(e, std::string(KeyName(e.key)) + " is not down");
        if (press) {
            pressed = e.kind == Kind::Press;
            pressChanged = true;
        }
        if (key) {
            held.Set(e.key, e.kind == Kind::KeyDown);
            keysChanged.Set(e.key, true);
        }
        // The events are sorted by now, so this table is too, as the binary search in
        // FrameSecondsAt requires.
        if (e.kind == Kind::FrameSeconds) frameSeconds_.emplace_back(e.frame, e.seconds);
    }
    return true;
}

bool InputRecording::Load(const std::string& path, InputRecording& out, std::string& error) {
    std::error_code ec;
    // Asking for the size first refuses a large file before its content is loaded; a missing file
    // ends here too, with the system's own message.
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = "cannot read it: " + ec.message();
        return false;
    }
    if (size > kMaxFileBytes) {
        error = "it is larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.good() && !in.eof()) {
        error = "cannot read it";
        return false;
    }
    return Parse(text, out, error);
}

// An absent seed or an empty scene leaves its line out altogether, because the Reader demands
// exactly one value after each word.
std::string InputRecording::Header(std::optional<std::uint64_t> seed, std::string_view scene) {
    std::string text = std::string(kMagic) + " " + std::to_string(kVersion) + "\n";
    if (seed) text += "seed " + std::to_string(*seed) + "\n";
    if (!scene.empty()) text += "scene " + std::string(scene) + "\n";
    return text;
}

// Produces the form that Reader::Event takes, such as "12 release" for a release on frame 12. The
// shorthands "tap" and "key" are not written, since their two halves are separate events here.
void InputRecording::AppendLine(const InputEvent& event, std::string& text) {
    AppendNumber(event.frame, text);
    auto pair = [&text](auto x, auto y) {
        text += ' ';
        AppendNumber(x, text);
        text += ' ';
        AppendNumber(y, text);
    };
    switch (event.kind) {
        case Kind::FrameSeconds:
            text += " dt ";
            AppendNumber(event.seconds, text);
            break;
        case Kind::Press:
            text += " press";
            pair(event.x, event.y);
            break;
        case Kind::Move:
            text += " move";
            pair(event.x, event.y);
            break;
        case Kind::Release:
            text += " release";
            break;
        case Kind::KeyDown:
            text += " down " + std::string(KeyName(event.key));
            break;
        case Kind::KeyUp:
            text += " up " + std::string(KeyName(event.key));
            break;
        case Kind::Stick:
            text += " stick";
            // As a float the text stays short: 0.1f is written as 0.1, but as a double it would be
            // 0.10000000149011612. The Reader parses the stick as float as well, so the value
            // comes back the same.
            pair(static_cast<float>(event.x), static_cast<float>(event.y));
            break;
        case Kind::Focus:
            text += event.focused ? " focus on" : " focus off";
            break;
    }
    text += '\n';
}

void InputRecording::AppendEnd(std::uint64_t frame, std::string& text) {
    text += "end ";
    AppendNumber(frame, text);
    text += '\n';
}

// A frame time holds until the next entry, so the search finds the first entry after the frame and
// steps back one. With 0.016 from frame 1 and 0.033 from frame 10, frame 9 gives 0.016 and frame
// 10 gives 0.033. Before the first entry there is no value to give.
std::optional<float> InputRecording::FrameSecondsAt(std::uint64_t frame) const {
    auto after = std::upper_bound(frameSeconds_.begin(), frameSeconds_.end(), frame,
                                  [](std::uint64_t f, const auto& entry) { return f < entry.first; });
    if (after == frameSeconds_.begin()) return std::nullopt;
    return std::prev(after)->second;
}

}  // namespace henstorm
