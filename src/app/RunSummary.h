#pragma once

#include <string>

namespace henstorm {

/// The one JSON object a run writes with `--summary`.
struct RunSummary {
    std::string scene;
    std::string result = "running";  // "victory", "failure" or "running"
    int score = 0;
    int time = 0;
    int wave = 0;
    int maxwave = 0;
    int power = 0;
    int coinsRun = 0;
    int coinsStored = 0;
    long long frames = 0;
    double simSeconds = 0;
    double wallSeconds = 0;

    /// Simulated seconds per wall-clock second.
    double speedFactor() const { return wallSeconds > 0 ? simSeconds / wallSeconds : 0; }
    std::string ToJson() const;
};

/// Writes the summary to `target` ("-" for standard output); false with `error` if it cannot.
bool WriteSummary(const RunSummary& summary, const std::string& target, std::string& error);

}  // namespace henstorm
