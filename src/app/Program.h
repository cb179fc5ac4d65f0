#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "app/Autopilot.h"
#include "app/CommandLine.h"
#include "app/FrameworkStart.h"
#include "app/GameMedia.h"
#include "app/RunInput.h"
#include "app/RunSummary.h"
#include "app/RunWatch.h"
#include "platform/store/DataFolderLock.h"

namespace henstorm {

class CapturingAudioOutput;

class FrameRenderer;
class OffscreenSurface;
class RenderModule;
class SdlWindow;
class Screenshot;
class SettingsStore;
struct WindowOptions;
class World;

/// The `henstorm` program: opens the window (or, headless or without a display, runs without one),
/// paints the art, builds the world, enters the first scene and runs the frame loop until the run
/// ends, then writes the screenshot (headless or from the window) and the summary. Exit codes: 0 for a run
/// that ended normally, 1 for a run whose screenshot, summary or saved progress could not be written, 2 for
/// bad arguments, data that does not load or a data folder in use by another program (one line on stderr).
/// With HENSTORM_TIMING set it prints one line of start-up timings to stderr; HENSTORM_DEBUG_OVERLAY=1 starts
/// with the overlay on.
class Program {
public:
    /// `autopilot` flies `--autoplay` runs (ignored without the flag; none holds still).
    explicit Program(RunOptions options, std::unique_ptr<Autopilot> autopilot = nullptr);
    ~Program();
    int Run();

private:
    bool Start(std::string& error);
    /// Reads `--replay` and takes the recorded run's seed, scene and length where none were given.
    bool LoadReplay(std::string& error);
    /// How the window opens: at the size asked for on the command line, else where the player left it.
    WindowOptions WindowFor(const RunOptions& run) const;
    void RememberWindow();
    bool WriteRecording(std::string& error) const;
    bool MakeWorld(std::string& error);
    bool EnterFirstScene(std::string& error);
    std::unique_ptr<Screenshot> MakeScreenshot();
    bool RunHeadless(std::string& error);
    bool RunWindow(std::string& error);
    void NoteFirstFrame();
    void FillSummary();
    void ReportTimings() const;

    RunOptions options_;
    std::unique_ptr<Autopilot> autopilot_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    DataFolderLock folderLock_;  // held until every other part is gone
    GameMedia media_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<OffscreenSurface> offscreen_;
    std::unique_ptr<FrameRenderer> renderer_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<World> world_;
    CapturingAudioOutput* audioCapture_ = nullptr;  // owned by the world's mixer (--audio-out)
    RenderModule* renderModule_ = nullptr;
    RunInput input_;
    FrameworkStart framework_;
    std::string dataFolder_;
    RunSummary summary_;
    std::string noWindowReason_;  // why a window run went headless
    RunWatch watch_;
    double windowMilliseconds_ = 0;
    double artMilliseconds_ = 0;
    double soundMilliseconds_ = 0;
    std::chrono::steady_clock::time_point firstFrameAt_;
    bool firstFrameDrawn_ = false;
};

}  // namespace henstorm
