#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/LogFile.h"
#include "app/RunSummary.h"
#include "platform/engine/Event.h"
#include "platform/engine/Log.h"
#include "platform/sdk/Clipboard.h"
#include "platform/sdk/Sandbox.h"

namespace henstorm {

class World;

/// The program's share of the framework's start: the sandbox file behind the SDK stand-ins, the service
/// addresses, the log and events files, the consent request before the first scene, `--buy`, and what
/// the summary reports of it. Each step that reads outside input fails with one line naming the file or flag.
class FrameworkStart {
public:
    /// Reads the sandbox file and the service settings, applies `--service`, `--config-url`, `--events`
    /// and `--log`; false with `error` when one of them does not load.
    bool Configure(const RunOptions& options, std::string& error);
    /// Puts the SDK stand-ins (and the `--show-ad` showcase) into `world` (a window run shares through the
    /// system clipboard) and starts recording its scenes; false with `error` naming the sandbox file and
    /// member that does not read.
    bool Install(World& world, const std::string& dataFolder, bool window, std::string& error);
    /// The consent request, made before the first scene loads.
    void BeforeFirstScene();
    /// Where log lines go once the start is over: the `--log` file, else stderr.
    Log::Sink logOutput() const;
    /// Fills the summary's `scenes`, `framework`, `purchases` and `ads` members.
    void Fill(RunSummary& summary) const;

private:
    Sandbox sandbox_;
    LogFile logFile_;
    bool logToFile_ = false;
    std::uint64_t seed_ = 1;
    std::string showAd_;
    std::vector<SceneVisit> scenes_;
    EventToken sceneActivated_;
    std::unique_ptr<Clipboard> clipboard_;
    std::string buy_;
    World* world_ = nullptr;
};

}  // namespace henstorm
