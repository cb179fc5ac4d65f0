#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace henstorm::test {

/// Runs of the built program in a scratch folder of its own, removed afterwards: input files written
/// there, summaries read back, each run with a fresh data folder unless it names one.
class ProgramRuns : public testing::Test {
protected:
    ProgramRuns();
    ~ProgramRuns() override;

    std::string Path(const std::string& name) const;
    void Write(const std::string& name, const std::string& text) const;
    std::string Read(const std::string& name) const;

    /// The program's exit code for `args` (after `prefix`, e.g. xvfb-run), with a fresh data folder
    /// unless `args` gives `--data-dir`; `errors` gets its stderr.
    int Run(std::vector<std::string> args, std::string* errors = nullptr,
            const std::vector<std::string>& prefix = {}, const std::vector<std::string>& environment = {});

    /// A summary file without the members that measure the machine; null when it cannot be read.
    nlohmann::json Summary(const std::string& name) const;
    /// The names of a summary's `scenes` history, in order.
    static std::vector<std::string> SceneNames(const nlohmann::json& summary);

private:
    std::filesystem::path folder_;
    int runs_ = 0;
};

}  // namespace henstorm::test
