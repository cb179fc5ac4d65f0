#pragma once

#include <string>
#include <string_view>

namespace henstorm {

/// Writes a whole output file (a summary, a screenshot) so that it is either complete or not there: the
/// bytes go to a temporary name in the same folder, are flushed to the disk and checked, and the file is
/// renamed over the target only then. A target that exists and is not a regular file (a device, a pipe)
/// is written in place, and every write to it is checked. Any thread.
class OutputFile {
public:
    /// Writes `bytes` to `path`; false with a one-line `error` (naming the path) when any step fails, in
    /// which case no temporary file is left and an existing regular target is unchanged.
    static bool Write(const std::string& path, std::string_view bytes, std::string& error);
};

}  // namespace henstorm
