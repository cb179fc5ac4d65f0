/*
 * Saves bytes by filling a hidden sibling file and renaming it over the target, except that a
 * target such as a device is written directly and a folder is refused. Both routes push their
 * bytes through WriteAll and word their errors with Reason. Errors travel in errno, so each
 * failure is captured before the next system call can overwrite it.
 */
#include "platform/files/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace henstorm {
namespace {

namespace fs = std::filesystem;

// The default argument reads errno when the call is made, so call this straight after the failing
// step or pass a saved code.
std::string Reason(const std::string& path, const char* step, int code = errno) {
    return "cannot write '" + path + "': " + step + ": " + std::strerror(code);
}

// Writes every byte, riding out short writes and interrupted calls.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A write that returns 0 sets no errno, so EIO gives the message a cause.
            if (written == 0) errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool WriteInPlace(const std::string& path, std::string_view bytes, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return error = Reason(path, "open"), false;
    const bool written = WriteAll(fd, bytes);
    // close may change errno, so the write's cause is saved first.
    const int failure = errno;
    const bool closed = ::close(fd) == 0;
    if (!written)
        error = Reason(path, "write", failure);
    else if (!closed)
        error = Reason(path, "close");
    return written && closed;
}

}  // namespace

bool OutputFile::Write(const std::string& requested, std::string_view bytes, std::string& error) {
    std::error_code ec;
    // Through a symbolic link to the file it names, so the link stays a link.
    const fs::path target = fs::weakly_canonical(requested, ec);
    const std::string path = ec ? requested : target.string();
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
        if (S_ISDIR(existing.st_mode)) {
            error = "cannot write '" + requested + "': it is a folder";
            return false;
        }
        return WriteInPlace(path, bytes, error);
    }

    const fs::path final(path);
    // rename cannot cross file systems, hence the same folder: process 42 writes /out/a.png
    // through /out/.a.png.tmp-42.
    const std::string temporary =
        (final.parent_path() / ("." + final.filename().string() + ".tmp-" + std::to_string(::getpid())))
            .string();
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Reason(requested, "create a temporary file");
        return false;
    }
    const char* failedStep = nullptr;
    int failure = 0;
    // Keeps the first failure and its errno; a later failing close cannot replace the cause.
    const auto check = [&](bool ok, const char* step) {
        if (!ok && !failedStep) failedStep = step, failure = errno;
    };
    check(WriteAll(fd, bytes), "write");
    if (!failedStep) check(::fsync(fd) == 0, "flush");
    // Runs even after a failed write, so the descriptor is released.
    check(::close(fd) == 0, "close");
    if (!failedStep) check(::rename(temporary.c_str(), path.c_str()) == 0, "rename");
    if (!failedStep) return true;
    error = Reason(requested, failedStep, failure);
    ::unlink(temporary.c_str());
    return false;
}

}  // namespace henstorm
