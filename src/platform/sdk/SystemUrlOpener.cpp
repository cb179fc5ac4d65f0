#include "platform/sdk/SystemUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "platform/engine/Log.h"

extern char** environ;

namespace henstorm {

bool SystemUrlOpener::Launch(const std::string& url) {
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t child = 0;
    if (const int failure = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
        failure != 0) {
        Log::Warning(std::string("OpenURL: cannot start xdg-open: ") + std::strerror(failure));
        return false;
    }
    // Reaped off the main thread: xdg-open may wait for the browser it starts.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace henstorm
