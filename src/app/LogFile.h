#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "platform/engine/Log.h"

namespace henstorm {

/// The file behind `--log FILE`: every log line written while the logger is on, with its level's prefix.
class LogFile {
public:
    /// Opens (truncating) `path`; false with `error` when it cannot.
    bool Open(const std::string& path, std::string& error);
    /// The log output writing to the file; it keeps the file open as long as it is installed.
    Log::Sink sink() const;

private:
    std::shared_ptr<std::FILE> file_;
};

}  // namespace henstorm
