/*
 * Runs the built program as a child process on files in one scratch folder, made by the
 * constructor and deleted by the destructor. Path places each name in that folder, so Write, Run's
 * arguments, Read and Summary meet on the same files.
 */
#include "e2e/ProgramRuns.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

#include "e2e/ChildProcess.h"

namespace henstorm::test {

namespace fs = std::filesystem;

ProgramRuns::ProgramRuns()
    : folder_(fs::temp_directory_path() / ("henstorm-runs-" + std::to_string(std::random_device{}()))) {
    fs::create_directories(folder_);
}

ProgramRuns::~ProgramRuns() {
    // The error code overload does not throw on a failed removal, which a destructor could not let
    // out.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

std::string ProgramRuns::Path(const std::string& name) const { return (folder_ / name).string(); }

void ProgramRuns::Write(const std::string& name, const std::string& text) const {
    std::ofstream(Path(name), std::ios::binary) << text;
}

// A file that cannot be opened reads as an empty text, which Summary turns into null.
std::string ProgramRuns::Read(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int ProgramRuns::Run(std::vector<std::string> args, std::string* errors,
                     const std::vector<std::string>& prefix, const std::vector<std::string>& environment) {
    std::vector<std::string> argv = prefix;
    argv.push_back(HENSTORM_BINARY);
    argv.insert(argv.end(), args.begin(), args.end());
    // Only runs that get a folder here advance the counter: the first uses data1, the next data2.
    if (std::find(args.begin(), args.end(), "--data-dir") == args.end())
        argv.insert(argv.end(), {"--data-dir", Path("data" + std::to_string(++runs_))});
    return RunProgram(argv, errors, 120, environment);
}

nlohmann::json ProgramRuns::Summary(const std::string& name) const {
    // With exceptions off, a bad text parses to a discarded value, which is not an object.
    nlohmann::json summary = nlohmann::json::parse(Read(name), nullptr, false);
    if (!summary.is_object()) return nullptr;
    summary.erase("wallSeconds");
    summary.erase("speedFactor");
    return summary;
}

std::vector<std::string> ProgramRuns::SceneNames(const nlohmann::json& summary) {
    std::vector<std::string> names;
    if (summary.is_object() && summary.contains("scenes"))
        for (const nlohmann::json& scene : summary["scenes"]) names.push_back(scene.value("name", ""));
    return names;
}

}  // namespace henstorm::test
