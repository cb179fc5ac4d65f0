#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace henstorm::test {

/// A program the test starts (found on PATH), with its standard output and error going to files the
/// test reads after `Wait`. The environment is the test's own with `environment` applied ("NAME=value"
/// sets, "NAME=" removes). A process still running when the object goes is killed.
class ChildProcess {
public:
    ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// The process id, or -1 when it could not be started.
    pid_t pid() const { return pid_; }
    /// Sends a signal (e.g. SIGTERM) to the process.
    void Signal(int signal) const;
    /// Waits up to `seconds` for the end: the exit code, 128 + the signal that ended it, or -1 when
    /// it had to be killed for taking too long.
    int Wait(double seconds);

    const std::string& output();
    const std::string& errors();
    /// The files standard output and error go to (to watch a process that is still running).
    const std::string& outputPath() const { return outPath_; }
    const std::string& errorsPath() const { return errPath_; }

private:
    pid_t pid_ = -1;
    std::string outPath_, errPath_;
    std::string out_, err_;
    bool readOut_ = false, readErr_ = false;
};

/// Runs a program to its end (at most `seconds`) and returns its exit code; `errors` gets its stderr.
int RunProgram(const std::vector<std::string>& argv, std::string* errors = nullptr, double seconds = 60,
               const std::vector<std::string>& environment = {});

}  // namespace henstorm::test
