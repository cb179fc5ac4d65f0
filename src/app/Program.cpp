#include "app/Program.h"

#include <chrono>
#include <iostream>

#include "app/DataFolder.h"
#include "app/SceneEntry.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/runtime/StandardWorld.h"
#include "platform/scene/SceneLibrary.h"
#include "platform/store/SettingsStore.h"

namespace henstorm {
namespace {
constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;
// A headless run with no --seconds or --frames still ends: ten minutes of game time.
constexpr double kDefaultHeadlessSeconds = 600.0;
}  // namespace

Program::Program(RunOptions options) : options_(std::move(options)) {}

Program::~Program() {
    world_.reset();  // objects may still write settings while they go
    settings_.reset();
}

int Program::Run() {
    std::string error;
    if (!Start(error) || !EnterFirstScene(error)) {
        std::cerr << "henstorm: " << error << "\n";
        return 2;
    }
    auto wallStart = std::chrono::steady_clock::now();
    RunHeadless();
    summary_.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    world_->NotifyQuit();
    FillSummary();
    if (!options_.summary.empty() && !WriteSummary(summary_, options_.summary, error)) {
        std::cerr << "henstorm: " << error << "\n";
        return 2;
    }
    return 0;
}

bool Program::Start(std::string& error) {
    std::string dataFolder;
    if (!ResolveDataFolder(options_.dataDir, dataFolder, error)) return false;
    settings_ = std::make_unique<SettingsStore>();
    std::string storeError;
    if (!settings_->Open(dataFolder + "/settings.db", &storeError))
        Log::Warning("settings are kept in memory only: " + storeError);
    SettingsStore::SetCurrent(settings_.get());

    world_ = std::make_unique<World>();
    world_->MakeCurrent();
    world_->random().Seed(options_.seed);
    StandardWorldOptions modules;
    modules.settings = settings_.get();
    InstallStandardModules(*world_, std::move(modules));
    if (auto* scenes = SceneLibrary::Of(*world_); scenes && !scenes->buildListError().empty()) {
        error = scenes->buildListError();
        return false;
    }
    return true;
}

bool Program::EnterFirstScene(std::string& error) {
    SceneSource& scenes = *world_->sceneSource();
    int index = 0;
    if (!options_.scene.empty()) {
        index = scenes.BuildIndexOf(options_.scene);
        if (index < 0) {
            error = "unknown scene '" + options_.scene + "'";
            return false;
        }
    }
    if (!world_->LoadSceneNow(index, &error)) return false;
    SceneEntry::EnterAsPlayer(world_->activeScene().name);
    return true;
}

bool Program::RunOutOfTime() const {
    const Clock& clock = world_->clock();
    if (options_.frames) return static_cast<long long>(clock.frameCount) >= *options_.frames;
    double limit = options_.seconds ? *options_.seconds : kDefaultHeadlessSeconds;
    return clock.realtimeSinceStartup + kHeadlessFrameSeconds * 0.5 >= limit;
}

void Program::RunHeadless() {
    while (!RunOutOfTime() && !Application::quitRequested() && !watch_.Finished(world_->clock())) {
        world_->Step(kHeadlessFrameSeconds);
        watch_.AfterFrame(world_->clock());
    }
}

void Program::FillSummary() {
    const Clock& clock = world_->clock();
    summary_.scene = world_->activeScene().name;
    summary_.frames = static_cast<long long>(clock.frameCount);
    summary_.simSeconds = clock.realtimeSinceStartup;
    summary_.coinsStored = settings_->GetInt("Coins");
    watch_.Fill(summary_);
}

}  // namespace henstorm
