/*
 * Turns the argument list into RunOptions by way of two lookup tables: one maps value flags to
 * setters that check a text and store it, the other maps bare switches to the bool they turn on.
 * The loop splits each argument into flag and value, tries the switches, then the setters, and
 * returns at the first error. Rules that join two options are checked after the loop, so the order
 * of flags does not matter to them. The setters refer straight into the result being built, so the
 * tables must not outlive the call.
 */
#include "app/CommandLine.h"

#include "app/AdShowcase.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace henstorm {
namespace {

// The whole text must be one finite number. The end check refuses "5s", where parsing stops at the
// "s", and isfinite refuses "inf" and "nan", which from_chars accepts.
bool ParseDouble(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end && std::isfinite(out);
}

// Like ParseDouble, refuses leftovers, so "12.5" fails. A value too large for Int is an error
// rather than a wrapped number, and an unsigned Int refuses "-1".
template <class Int>
bool ParseInt(const std::string& text, Int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end;
}

constexpr int kMinSide = 16;
constexpr int kMaxSide = 8192;

}  // namespace

const char* UsageText() {
    return "usage: henstorm [--headless] [--scene NAME] [--autoplay] [--seconds S | --frames N] [--seed N]\n"
           "                [--data-dir DIR] [--config-url URL] [--sandbox FILE] [--service NAME=URL]...\n"
           "                [--log FILE] [--events FILE] [--buy PRODUCT] [--width W --height H]\n"
           "                [--screenshot FILE [--screenshot-at S]] [--summary FILE|-]\n"
           "                [--record FILE] [--replay FILE] [--audio-out FILE.wav] [--show-ad FORMAT]\n";
}

CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
    CommandLineResult result;
    RunOptions& o = result.options;
    using Setter = std::function<std::string(const std::string&)>;  // returns an error or ""

    auto positive = [](const char* flag, std::optional<double>& target) {
        return [flag, &target](const std::string& v) -> std::string {
            double d;
            // When parsing fails, `d` may never have been written; the short circuit keeps it from
            // being read.
            if (!ParseDouble(v, d) || d < 0)
                return std::string(flag) + " needs a number of seconds >= 0, got '" + v + "'";
            target = d;
            return "";
        };
    };
    auto side = [&o](const char* flag, int& target) {
        return [flag, &target, &o](const std::string& v) -> std::string {
            int n;
            if (!ParseInt(v, n) || n < kMinSide || n > kMaxSide)
                return std::string(flag) + " needs a whole number of pixels from " +
                       std::to_string(kMinSide) + " to " + std::to_string(kMaxSide) + ", got '" + v + "'";
            target = n;
            // Set even when the number equals the default, so "--width 540" still counts as a size
            // that was asked for.
            o.sizeGiven = true;
            return "";
        };
    };
    auto text = [](const char* flag, std::string& target) {
        return [flag, &target](const std::string& v) -> std::string {
            if (v.empty()) return std::string(flag) + " needs a value";
            target = v;
            return "";
        };
    };

    // A repeated flag overwrites its earlier value, except --service, which appends another pair.
    const std::map<std::string, Setter> withValue = {
        {"--scene", text("--scene", o.scene)},
        {"--seconds", positive("--seconds", o.seconds)},
        {"--frames",
         [&o](const std::string& v) -> std::string {
             long long n;
             if (!ParseInt(v, n) || n < 0) return "--frames needs a whole number >= 0, got '" + v + "'";
             o.frames = n;
             return "";
         }},
        {"--seed",
         [&o](const std::string& v) -> std::string {
             std::uint64_t seed = 0;
             if (!ParseInt(v, seed)) return "--seed needs a whole number >= 0, got '" + v + "'";
             o.seed = seed;
             return "";
         }},
        {"--data-dir", text("--data-dir", o.dataDir)},
        {"--config-url", text("--config-url", o.configUrl)},
        {"--sandbox", text("--sandbox", o.sandboxFile)},
        {"--service",
         [&o](const std::string& v) -> std::string {
             const auto eq = v.find('=');
             if (eq == std::string::npos || eq == 0) return "--service needs NAME=URL, got '" + v + "'";
             o.services.emplace_back(v.substr(0, eq), v.substr(eq + 1));
             return "";
         }},
        {"--log", text("--log", o.logFile)},
        {"--events", text("--events", o.eventsFile)},
        {"--buy", text("--buy", o.buy)},
        {"--show-ad",
         [&o](const std::string& v) -> std::string {
             if (!AdShowcase::FormatNamed(v))
                 return "--show-ad needs one of " + std::string(AdShowcase::FormatNames()) + ", got '" + v + "'";
             o.showAd = v;
             return "";
         }},
        {"--width", side("--width", o.width)},
        {"--height", side("--height", o.height)},
        {"--screenshot", text("--screenshot", o.screenshot)},
        {"--screenshot-at", positive("--screenshot-at", o.screenshotAt)},
        {"--summary", text("--summary", o.summary)},
        {"--record", text("--record", o.record)},
        {"--replay", text("--replay", o.replay)},
        {"--audio-out", text("--audio-out", o.audioOut)},
    };
    const std::map<std::string, bool*> switches = {
        {"--headless", &o.headless}, {"--autoplay", &o.autoplay}, {"--help", &o.help}, {"-h", &o.help}};

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i], value;
        bool inlineValue = false;
        if (auto eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = flag.substr(eq + 1);
            flag = flag.substr(0, eq);
            inlineValue = true;
        }
        // A switch given a value, such as "--headless=1", falls through to the value table, is not
        // found there and is reported as unknown.
        if (auto s = switches.find(flag); s != switches.end() && !inlineValue) {
            *s->second = true;
            continue;
        }
        auto setter = withValue.find(flag);
        if (setter == withValue.end()) {
            result.error = "unknown option '" + args[i] + "' (see --help)";
            return result;
        }
        if (!inlineValue) {
            if (i + 1 >= args.size()) {
                result.error = flag + " needs a value";
                return result;
            }
            // The next argument is consumed whatever it looks like, so "--seconds -1" reaches the
            // setter and gets its range message.
            value = args[++i];
        }
        if (std::string error = setter->second(value); !error.empty()) {
            result.error = error;
            return result;
        }
    }
    // Tests whether the options were given, not their values, so "--frames 0" conflicts with
    // --seconds too.
    if (o.seconds && o.frames)
        result.error = "--seconds and --frames cannot be used together";
    else if (o.screenshotAt && o.screenshot.empty())
        result.error = "--screenshot-at needs --screenshot FILE";
    return result;
}

}  // namespace henstorm
