/*
 * Starts a program with its output and errors sent to scratch files, and waits for it up to a time
 * limit. With files instead of pipes the child cannot stall on a full pipe while the parent waits.
 * pid_ carries the state: above zero there is a child still to be reaped, and -1 means it failed
 * to start or has been reaped. RunProgram shows the order to keep: construct, Wait, then read the
 * text.
 */
#include "e2e/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace henstorm::test {
namespace {

// A file that cannot be opened gives an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The process id keeps test programs running side by side apart, and the counter keeps apart the
// children of one program.
std::string ScratchPath(const char* what) {
    static std::atomic<int> counter{0};
    return (std::filesystem::temp_directory_path() /
            ("henstorm-child-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + what))
        .string();
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment)
    : outPath_(ScratchPath(".out")), errPath_(ScratchPath(".err")) {
    // Everything is made before the spawn: the test process may have threads.
    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string existing = *entry;
        const std::string name = existing.substr(0, existing.find('='));
        bool replaced = false;
        // Drops an inherited variable when a change has the same name, so the child does not get
        // it twice.
        for (const std::string& change : environment) replaced |= change.substr(0, change.find('=')) == name;
        if (!replaced) variables.push_back(existing);
    }
    // `A=1` is added, but `A=` is not, which unsets A: its '=' is at 1, and 1 + 1 < 2 is false.
    for (const std::string& change : environment)
        if (change.find('=') + 1 < change.size()) variables.push_back(change);
    // These arrays point into the strings of `variables` and `argv`, so neither may change until
    // the spawn is done.
    std::vector<char*> envp, args;
    for (std::string& v : variables) envp.push_back(v.data());
    envp.push_back(nullptr);
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, outPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, 2, errPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // posix_spawnp returns an error number and may leave pid_ unspecified, so a failure is marked
    // here.
    if (::posix_spawnp(&pid_, args[0], &files, nullptr, args.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&files);
}

// SIGKILL cannot be ignored, so the wait ends and no zombie is left.
ChildProcess::~ChildProcess() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    std::error_code ignored;
    std::filesystem::remove(outPath_, ignored);
    std::filesystem::remove(errPath_, ignored);
}

void ChildProcess::Signal(int signal) const {
    // The guard matters after Wait: kill with -1 would signal every process the user may signal.
    if (pid_ > 0) ::kill(pid_, signal);
}

int ChildProcess::Wait(double seconds) {
    if (pid_ <= 0) return -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    // With WNOHANG, 0 means the child is still running.
    while (::waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
            pid_ = -1;
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    pid_ = -1;
    // Death by signal is reported as shells do: signal 9 gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

const std::string& ChildProcess::output() {
    // The first call fixes the text, so calling before the child has ended can keep only part of
    // it.
    if (!readOut_) out_ = ReadFile(outPath_), readOut_ = true;
    return out_;
}

const std::string& ChildProcess::errors() {
    if (!readErr_) err_ = ReadFile(errPath_), readErr_ = true;
    return err_;
}

int RunProgram(const std::vector<std::string>& argv, std::string* errors, double seconds,
               const std::vector<std::string>& environment) {
    ChildProcess child(argv, environment);
    const int code = child.Wait(seconds);
    // Copied now, because the destructor deletes the file.
    if (errors) *errors = child.errors();
    return code;
}

}  // namespace henstorm::test
