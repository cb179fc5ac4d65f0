#include "platform/store/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace henstorm {
namespace {

// The holder's process id as its lock file states it ("12345\n"), or nothing when it is not written yet.
std::string HolderOf(int fd) {
    char text[32] = {};
    const ssize_t read = ::pread(fd, text, sizeof text - 1, 0);
    std::string id;
    for (ssize_t i = 0; i < read && text[i] >= '0' && text[i] <= '9'; ++i) id += text[i];
    return id;
}

bool NoteHolder(int fd) {
    const std::string id = std::to_string(::getpid()) + "\n";
    return ::ftruncate(fd, 0) == 0 &&
           ::pwrite(fd, id.data(), id.size(), 0) == static_cast<ssize_t>(id.size());
}

}  // namespace

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

bool DataFolderLock::Acquire(const std::string& folder, std::string& error) {
    const std::string path = folder + "/" + kFileName;
    // Not inherited by programs the game starts (a browser for a link), which would hold the folder on.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot lock the data folder '" + folder + "': " + std::strerror(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int failure = errno;
        const std::string holder = failure == EWOULDBLOCK ? HolderOf(fd) : "";
        ::close(fd);
        if (failure != EWOULDBLOCK) {
            error = "cannot lock the data folder '" + folder + "': " + std::strerror(failure);
        } else {
            error = "the data folder '" + folder + "' is in use by another henstorm" +
                    (holder.empty() ? std::string() : " (process " + holder + ")") +
                    "; one program at a time may use a data folder";
        }
        return false;
    }
    NoteHolder(fd);  // best effort: the lock holds without it, a refused program just cannot name this one
    fd_ = fd;
    return true;
}

}  // namespace henstorm
