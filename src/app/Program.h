#pragma once

#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/RunSummary.h"
#include "app/RunWatch.h"

namespace henstorm {

class SettingsStore;
class World;

/// The `henstorm` program: builds the world, enters the first scene and runs the frame loop until
/// the run ends, then writes the summary. Exit codes: 0 for a run that ended normally, 2 for bad
/// arguments or data that does not load (one line on stderr).
class Program {
public:
    explicit Program(RunOptions options);
    ~Program();
    int Run();

private:
    bool Start(std::string& error);
    bool EnterFirstScene(std::string& error);
    void RunHeadless();
    bool RunOutOfTime() const;
    void FillSummary();

    RunOptions options_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<World> world_;
    RunSummary summary_;
    RunWatch watch_;
};

}  // namespace henstorm
