#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace henstorm {

/// What the `henstorm` program was asked to do.
struct RunOptions {
    bool headless = false;
    std::string scene;  // empty: build index 0
    bool autoplay = false;
    std::optional<double> seconds;
    std::optional<long long> frames;
    std::optional<std::uint64_t> seed;  // none: a replay's own, else kDefaultSeed
    std::string dataDir;
    std::string configUrl;
    std::string sandboxFile;
    /// `--service NAME=URL`, in order: an outside service pointed at another address.
    std::vector<std::pair<std::string, std::string>> services;
    /// Every log line (while the logger is on) goes to this file instead of stderr.
    std::string logFile;
    /// Every analytics event is appended to this file as one JSON line.
    std::string eventsFile;
    std::string buy;  // a product to buy once the purchase manager is ready
    /// An ad format to show once one has loaded (`AdShowcase`), empty for none.
    std::string showAd;
    int width = 540;
    int height = 960;
    bool sizeGiven = false;  // --width or --height: the window opens at that size
    std::string screenshot;
    std::optional<double> screenshotAt;
    std::string summary;  // a path, or "-" for standard output
    std::string record;   // --record: the file the run's input is written to
    std::string replay;   // --replay: the input file fed back
    std::string audioOut; // --audio-out: the mix is written to this WAV file instead of played
    bool help = false;

    static constexpr std::uint64_t kDefaultSeed = 1;
};

/// The parsed command line, or the one-line reason it was refused.
struct CommandLineResult {
    RunOptions options;
    std::string error;
    bool ok() const { return error.empty(); }
};

/// Parses the program's arguments (without the program name).
CommandLineResult ParseCommandLine(const std::vector<std::string>& args);

/// The usage text printed by `--help`.
const char* UsageText();

}  // namespace henstorm
