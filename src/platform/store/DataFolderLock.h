#pragma once

#include <string>

namespace henstorm {

/// Keeps a data folder to one program: an exclusive lock on `<folder>/henstorm.lock`, which the system
/// drops when the process ends however it ends, so a killed program never leaves the folder locked. The
/// file holds the holder's process id, which a refused program names. Main thread.
class DataFolderLock {
public:
    static constexpr const char* kFileName = "henstorm.lock";

    DataFolderLock() = default;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    /// Releases the folder.
    ~DataFolderLock();

    /// Takes the folder (which must exist); false with a one-line `error` when another process holds it
    /// (naming that process) or the lock file cannot be made.
    bool Acquire(const std::string& folder, std::string& error);

private:
    int fd_ = -1;
};

}  // namespace henstorm
