/*
 * Carries one run from its parsed options to an exit code. Run calls Start, which claims the data
 * folder, opens the settings, paints the art beside the opening of the window and builds the
 * world; it then enters the first scene, runs the window or headless loop and writes the outputs.
 * The steps feed one another: a replay fills in missing options before the world is seeded, and
 * the art must be finished before a renderer takes it. A null window_ means headless, and a null
 * renderer_ means that nothing is drawn.
 */
#include "app/Program.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>
#include <iomanip>
#include <iostream>
#include <system_error>

#include "app/DataFolder.h"
#include "app/HeadlessLoop.h"
#include "app/RunInput.h"
#include "app/FailurePanelReport.h"
#include "app/RewardsReport.h"
#include "app/RunLimit.h"
#include "app/SaveFailureToast.h"
#include "app/SceneEntry.h"
#include "app/Screenshot.h"
#include "app/StartupLog.h"
#include "app/WindowLoop.h"
#include "app/WindowMemory.h"
#include "meta/GameKeys.h"
#include "meta/StoredProgress.h"
#include "platform/audio/CapturingAudioOutput.h"
#include "platform/audio/NullAudioOutput.h"
#include "platform/audio/SdlAudioOutput.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/World.h"
#include "platform/files/OutputFile.h"
#include "platform/render/sdl/FrameRenderer.h"
#include "platform/render/sdl/OffscreenSurface.h"
#include "platform/render/sdl/RenderModule.h"
#include "platform/render/sdl/RenderScreenCapture.h"
#include "platform/runtime/StandardWorld.h"
#include "platform/scene/SceneLibrary.h"
#include "platform/sdk/SdkServices.h"
#include "platform/store/SettingsStore.h"
#include "platform/window/SdlRumbleHaptics.h"
#include "platform/window/SdlWindow.h"

namespace henstorm {
namespace {

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Paints on a worker thread; an invalid future when no thread can be had (the caller paints then).
std::future<double> StartPainting(GameMedia& media, float pixelScale, bool pixels) {
    try {
        // The worker holds media by reference. That works because a future from std::async waits
        // for its task when it is destroyed, so the painting cannot outlive the caller's scope.
        return std::async(std::launch::async,
                          [&media, pixelScale, pixels] { return media.PaintArt(pixelScale, pixels); });
    } catch (const std::system_error&) {
        return {};
    }
}

// Output files are checked up front, so a typo fails before the run rather than after it.
bool OutputFolderExists(const std::string& file, const char* flag, std::string& error) {
    // An empty path means the flag was not given, which passes.
    if (file.empty()) return true;
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    std::error_code ignored;
    // A bare name such as "shot.png" has an empty parent and goes to the current folder, while
    // "out/shot.png" needs "out" to exist. The error_code overload reports failure instead of
    // throwing, so a folder that cannot be examined counts as missing.
    if (folder.empty() || std::filesystem::is_directory(folder, ignored)) return true;
    error = std::string(flag) + ": the folder '" + folder.string() + "' does not exist";
    return false;
}

bool NotASaveFile(const std::string& folder, const std::string& file, const char* flag, std::string& error) {
    // "-" is let through because it stands for standard output and so cannot hit a save.
    if (file.empty() || file == "-" || !IsSaveFile(folder, file)) return true;
    error = std::string(flag) + ": '" + file +
            "' is one of the game's saves in its data folder; choose another file";
    return false;
}

float ArtScaleOf(int width, int height) { return FrameRenderer::ArtScaleFor(Letterbox::Fit(width, height)); }

// Unset, empty and exactly "0" are off; other text is on, so "false" or "00" switches the flag on
// too.
bool EnvironmentFlag(const char* name) {
    const char* value = std::getenv(name);
    return value && *value && std::strcmp(value, "0") != 0;
}

}  // namespace

// The condition reads the member options_, not the parameter that was just moved from. This relies
// on options_ being declared before autopilot_ in the class, as members are initialized in that
// order.
Program::Program(RunOptions options, std::unique_ptr<Autopilot> autopilot)
    : options_(std::move(options)), autopilot_(options_.autoplay ? std::move(autopilot) : nullptr) {}

// A run that failed early gets here with some parts still null, hence the checks. What the body
// leaves is destroyed in reverse order of declaration, with folderLock_ going after the window,
// the media and the settings.
Program::~Program() {
    if (window_) window_->FinishPresenting();  // the renderer's textures go before the window
    // Undoes the Install made in MakeWorld while the settings and the world it was given both
    // still exist.
    if (settings_) SaveFailureToast::Remove(*settings_);
    // audioCapture_ and renderModule_ point into objects the world owns, so neither may be used
    // after this.
    world_.reset();  // objects may still write settings and play sounds while they go
    settings_.reset();
}

int Program::Run() {
    std::string error;
    StartupLog startupLog;
    if (!Start(error) || !EnterFirstScene(error)) {
        startupLog.Release(false);
        std::cerr << "henstorm: " << error << "\n";
        return 2;
    }
    startupLog.Release(true, framework_.logOutput());
    // Said outside the log, which the game may switch off while its first scene starts.
    if (!noWindowReason_.empty())
        std::cerr << "henstorm: no window (" << noWindowReason_ << "); running headless\n";
    // The clock starts after loading and stops as soon as the loop returns, so the speed factor
    // measures the loop alone: 60 simulated seconds in 2 wall seconds give 30, however long the
    // start took.
    const auto wallStart = std::chrono::steady_clock::now();
    const bool ran = window_ ? RunWindow(error) : RunHeadless(error);
    summary_.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    // This and the quit notice come before FillSummary, so that settings changed by either are
    // covered by its check for unsaved changes.
    RememberWindow();
    world_->NotifyQuit();
    // Printed ahead of the error check, so a run that fails in its loop still reports its timings.
    ReportTimings();
    // Evaluation stops at the first failure: a failed loop writes neither the recording nor the
    // sound file, and error holds the message of the step that failed.
    if (!ran || !WriteRecording(error) || (audioCapture_ && !audioCapture_->WriteWav(options_.audioOut, error))) {
        std::cerr << "henstorm: " << error << "\n";
        return 1;
    }
    FillSummary();
    if (!options_.summary.empty() && !WriteSummary(summary_, options_.summary, error)) {
        std::cerr << "henstorm: " << error << "\n";
        return 1;
    }
    // Tested after the summary is written, so a run whose progress was lost still leaves a summary
    // with "saved" false, and then exits with 1.
    if (!summary_.saved) {
        std::cerr << "henstorm: the progress of this run could not be saved: " << settings_->saveFailure()
                  << "\n";
        return 1;
    }
    return 0;
}

bool Program::Start(std::string& error) {
    // A "-" is exempt from the folder check for the summary alone. LoadReplay belongs this early
    // because it may still change the seed, scene and length that later steps read.
    if (!OutputFolderExists(options_.screenshot, "--screenshot", error) ||
        (options_.summary != "-" && !OutputFolderExists(options_.summary, "--summary", error)) ||
        !OutputFolderExists(options_.record, "--record", error) ||
        !OutputFolderExists(options_.audioOut, "--audio-out", error) || !LoadReplay(error))
        return false;
    // The order matters: the folder must be resolved before it can be locked, and the save-file
    // checks compare against the resolved folder.
    if (!ResolveDataFolder(options_.dataDir, dataFolder_, error) || !folderLock_.Acquire(dataFolder_, error) ||
        !NotASaveFile(dataFolder_, options_.summary, "--summary", error) ||
        !NotASaveFile(dataFolder_, options_.screenshot, "--screenshot", error) ||
        !NotASaveFile(dataFolder_, options_.logFile, "--log", error) ||
        !NotASaveFile(dataFolder_, options_.eventsFile, "--events", error) ||
        !NotASaveFile(dataFolder_, options_.record, "--record", error) || !framework_.Configure(options_, error))
        return false;
    // Opened once the folder lock is held, and before WindowFor, which may recall the window's
    // placement from it. A failed Open does not stop the run.
    settings_ = std::make_unique<SettingsStore>();
    std::string storeError;
    if (!settings_->Open(SettingsFileIn(dataFolder_), &storeError))
        Log::Warning("settings are kept in memory only: " + storeError);

    // The art paints on a worker while the main thread connects to the display and opens the window, the
    // slowest parts of starting. Its scale follows the size the window is expected to have (the one asked
    // for or remembered, else the default); a display that fits the window to another scale has the art
    // painted again at that one.
    const auto windowStart = std::chrono::steady_clock::now();
    WindowOptions windowOptions = WindowFor(options_);
    // A width of 0 means that no placement is known, so the art is scaled for the default size in
    // options_. A headless run uses that size as well.
    const bool sized = !options_.headless && windowOptions.placement.width > 0;
    float artScale = ArtScaleOf(sized ? windowOptions.placement.width : options_.width,
                                sized ? windowOptions.placement.height : options_.height);
    // A headless run draws only its screenshot; without one it needs the sprites' sizes alone.
    const bool drawing = !options_.headless || !options_.screenshot.empty();
    std::future<double> painting = StartPainting(media_, artScale, drawing);
    auto window = options_.headless ? nullptr : std::make_unique<SdlWindow>();
    if (window && window->Connect(noWindowReason_)) {
        const WindowPlacement placement = window->PlacementFor(windowOptions);
        // Comparing the floats exactly is fine, since both come from the same calculation. If a
        // remembered 1920x1080 is fitted to 1600x900, the scale is worked out again from 1600x900,
        // and a second painting starts if the result differs.
        if (const float fitted = ArtScaleOf(placement.width, placement.height); fitted != artScale) {
            // The assignment below starts the new painting before it drops the old future, so
            // without this wait two workers would paint into media_ at once.
            if (painting.valid()) painting.wait();
            artScale = fitted;
            painting = StartPainting(media_, artScale, drawing);
        }
    }
    if (window && window->Open(windowOptions, noWindowReason_)) window_ = std::move(window);
    // From here a run that got no window is treated as a headless one, including the offscreen
    // surface for its screenshot. Its pixels are being painted already, because drawing was worked
    // out while headless was still false.
    if (!window_) options_.headless = true;
    // Includes the wait for a first painting that had to be replaced.
    windowMilliseconds_ = MillisecondsSince(windowStart);
    // Read while the art paints: scenes may name only clips the recipes make, and a run that knows every
    // clip's length from the first frame replays exactly.
    soundMilliseconds_ = media_.LoadSounds();
    // get() blocks until the art is complete and rethrows what the worker threw. With no worker
    // the painting happens here, on the main thread.
    artMilliseconds_ = painting.valid() ? painting.get() : media_.PaintArt(artScale, drawing);
    if (options_.headless && !options_.screenshot.empty()) {
        offscreen_ = std::make_unique<OffscreenSurface>(options_.width, options_.height);
        if (!offscreen_->ok()) {
            error = offscreen_->error();
            return false;
        }
    }
    // Stays null for a headless run without a screenshot; then no renderer is made, and MakeWorld
    // and MakeScreenshot do without one. The cast gives both branches of the conditional a common
    // pointer type.
    RenderSurface* surface = window_ ? static_cast<RenderSurface*>(window_.get()) : offscreen_.get();
    if (surface) {
        renderer_ = std::make_unique<FrameRenderer>(*surface, media_.art(), &media_.texturePixels());
        renderer_->SetDebugOverlay(EnvironmentFlag("HENSTORM_DEBUG_OVERLAY"));
    }
    if (!MakeWorld(error)) return false;
    if (auto* scenes = SceneLibrary::Of(*world_); scenes && !scenes->buildListError().empty()) {
        error = scenes->buildListError();
        return false;
    }
    return true;
}

// Needs settings_ to be open unless a size was given on the command line.
WindowOptions Program::WindowFor(const RunOptions& run) const {
    WindowOptions options;
    if (run.sizeGiven) {
        options.placement.width = run.width;
        options.placement.height = run.height;
    } else {
        options.placement = WindowMemory::Recall(*settings_);
        options.remembered = true;
    }
    return options;
}

bool Program::LoadReplay(std::string& error) {
    if (options_.replay.empty()) return true;
    if (!input_.LoadReplay(options_.replay, error)) {
        error = "--replay " + options_.replay + ": " + error;
        return false;
    }
    // The recorded run's seed, first scene and length, unless the command line says otherwise.
    const InputRecording& replay = *input_.replay();
    if (!options_.seed) options_.seed = replay.seed;
    if (options_.scene.empty()) options_.scene = replay.scene;
    // Left alone when a length was given, because RunLimit looks at frames before seconds: with
    // --seconds 10 and a recording that ends at frame 3600, setting frames here would make the run
    // ignore the ten seconds.
    if (!options_.seconds && !options_.frames) options_.frames = static_cast<long long>(replay.endFrame);
    watch_.KeepRunning();
    return true;
}

void Program::RememberWindow() {
    if (window_) WindowMemory::Remember(*settings_, window_->windowedPlacement());
}

// Puts the world together in order of dependence: the seed and screen size first, then the
// standard modules, the render modules, and the framework on top of them.
bool Program::MakeWorld(std::string& error) {
    world_ = std::make_unique<World>();
    world_->MakeCurrent();
    world_->SeedRandom(options_.seed.value_or(RunOptions::kDefaultSeed));
    // The first scene may read the screen before anything is drawn.
    const Letterbox field = renderer_ ? renderer_->field() : Letterbox::Fit(options_.width, options_.height);
    Screen::Of(*world_).Resize(field.width, field.height);
    StandardWorldOptions modules;
    modules.settings = settings_.get();
    RunInput::Plan plan;
    plan.window = window_ != nullptr;
    plan.autopilot = std::move(autopilot_);
    plan.recordClock = options_.record.empty() ? nullptr : &world_->clock();
    // Records the seed really used, the default included, so a replay of the file starts from the
    // same random state even if the default changes.
    plan.seed = options_.seed.value_or(RunOptions::kDefaultSeed);
    plan.scene = options_.scene;
    modules.input = input_.Build(std::move(plan));
    // Capturing takes precedence over the sound device, in a window run too. A headless run
    // without --audio-out leaves modules.audio null.
    if (!options_.audioOut.empty()) {
        auto capture = std::make_unique<CapturingAudioOutput>(media_.renderedSamples());
        // The raw pointer is taken before ownership moves to the world; Run needs it to write the
        // WAV file after the loop.
        audioCapture_ = capture.get();
        modules.audio = std::move(capture);
    } else if (window_) {
        std::string why;
        modules.audio = SdlAudioOutput::Open(media_.samples(), why);
        // A missing sound device is logged and the run goes on.
        if (!modules.audio) Log::Info("audio: " + why + "; playing silently");
    }
    InstallStandardModules(*world_, std::move(modules));
    if (renderer_) {
        RenderSurface& surface = window_ ? static_cast<RenderSurface&>(*window_) : *offscreen_;
        // The module is added first and its address kept, because the screen capture below is
        // built on it.
        renderModule_ =
            &world_->AddModule(std::make_unique<RenderModule>(*renderer_, surface, window_ != nullptr));
        world_->AddModule(std::make_unique<RenderScreenCapture>(*renderModule_));
    }
    if (!framework_.Install(*world_, dataFolder_, window_ != nullptr, error)) return false;
    if (window_) SdkServices::Of(*world_).SetHaptics(std::make_unique<SdlRumbleHaptics>());
    SaveFailureToast::Install(*settings_, *world_);
    return true;
}

// The start-up scene (build index 0) always loads first, so the framework's core is alive in every run;
// `--scene` then enters its scene at once instead of the splash's next one.
bool Program::EnterFirstScene(std::string& error) {
    SceneSource& scenes = *world_->sceneSource();
    int index = 0;
    if (!options_.scene.empty()) {
        // The name is resolved before a scene loads, so a misspelt one fails without having
        // started the game.
        index = scenes.BuildIndexOf(options_.scene);
        if (index < 0) {
            error = "unknown scene '" + options_.scene + "'";
            return false;
        }
    }
    framework_.BeforeFirstScene();
    if (!world_->LoadSceneNow(0, &error)) return false;
    // Index 0 is already loaded, so naming the start-up scene does not load it twice.
    if (index != 0 && !world_->LoadSceneNow(index, &error)) return false;
    SceneEntry::EnterAsPlayer(world_->activeScene().name);
    return true;
}

std::unique_ptr<Screenshot> Program::MakeScreenshot() {
    if (options_.screenshot.empty() || !renderer_) return nullptr;
    // renderer_ exists just where Start had a surface, so without a window offscreen_ is set.
    RenderSurface& surface = window_ ? static_cast<RenderSurface&>(*window_) : *offscreen_;
    return std::make_unique<Screenshot>(options_.screenshot, options_.screenshotAt, *renderModule_,
                                        *renderer_, surface);
}

bool Program::RunHeadless(std::string& error) {
    // Declared before the loop, which holds a plain pointer to it, so it is destroyed after the
    // loop.
    std::unique_ptr<Screenshot> screenshot = MakeScreenshot();
    // The true lets RunLimit supply its 600 seconds when no length was given; the window loop
    // passes false and then has no limit of its own.
    HeadlessLoop loop(*world_, RunLimit(options_.seconds, options_.frames, true), input_.autopilot(),
                      screenshot.get(), &watch_, input_.replay());
    return loop.Run(error, [this] { NoteFirstFrame(); });
}

bool Program::RunWindow(std::string& error) {
    std::unique_ptr<Screenshot> screenshot = MakeScreenshot();
    // windowInput() is null when a replay feeds the game, as Build makes no window input then.
    WindowLoop loop(*world_, *window_, *renderer_, input_.windowInput(), input_.autopilot(), screenshot.get(),
                    RunLimit(options_.seconds, options_.frames, false), input_.replay(), &watch_);
    return loop.Run(error, [this] { NoteFirstFrame(); });
}

bool Program::WriteRecording(std::string& error) const {
    if (options_.record.empty()) return true;
    // The recorder lives in the world's input module, so this must run before the world is
    // destroyed.
    return OutputFile::Write(options_.record, input_.RecordedText(), error);
}

void Program::NoteFirstFrame() {
    firstFrameAt_ = std::chrono::steady_clock::now();
    // False without a render module, so the timing line can tell a frame that was simulated from
    // one that was drawn.
    firstFrameDrawn_ = renderModule_ && renderModule_->framesDrawn() > 0;
}

void Program::FillSummary() {
    const Clock& clock = world_->clock();
    summary_.scene = world_->activeScene().name;
    summary_.frames = static_cast<long long>(clock.frameCount);
    watch_.Fill(summary_);
    summary_.simSeconds = clock.realtimeSinceStartup;
    summary_.timeScale = clock.timeScale;
    // From the file, not the cache: what a next start would find.
    summary_.coinsStored = settings_->IntInFile(GameKeys::Coins.key).value_or(GameKeys::Coins.defaultValue);
    summary_.saved = !settings_->HasUnsavedChanges();
    const StoredProgress progress(settings_.get());
    summary_.levelCompleted = progress.LevelCompleted();
    // With no level played, lastLevel is 0 and highScore keeps its 0.
    if (watch_.lastLevel() != 0)
        summary_.highScore =
            watch_.lastEndless() ? progress.EndlessHighScore(0) : progress.HighScore(watch_.lastLevel());
    framework_.Fill(summary_);
    // Searches the objects still in the world, so the summary has to be filled before the world
    // goes.
    FillRewards(*world_, summary_.rewards);
    FillFailurePanel(*world_, summary_);
}

void Program::ReportTimings() const {
    if (!EnvironmentFlag("HENSTORM_TIMING")) return;
    const auto milliseconds = [](std::chrono::steady_clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count();
    };
    std::cerr << "henstorm: timing: window " << windowMilliseconds_ << " ms, art " << artMilliseconds_
              << " ms, sound recipes " << soundMilliseconds_ << " ms, ";
    // A time point still at its default value means NoteFirstFrame was not called, as when the
    // loop ends before a first frame.
    if (firstFrameAt_ == std::chrono::steady_clock::time_point{}) {
        std::cerr << "no frame\n";
        return;
    }
    // The steady clock's own reading lets a launcher count the loading before main() too.
    std::cerr << "first frame " << (firstFrameDrawn_ ? "drawn" : "done (not drawn)") << " at "
              << milliseconds(firstFrameAt_ - started_) << " ms after start (steady clock " << std::fixed
              << std::setprecision(3) << milliseconds(firstFrameAt_.time_since_epoch()) << " ms)\n";
}

}  // namespace henstorm
