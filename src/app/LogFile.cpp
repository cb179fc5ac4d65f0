/*
 * Opens the log file and hands out a sink that writes prefixed lines to it.
 */
#include "app/LogFile.h"

#include <cstdio>

namespace henstorm {

bool LogFile::Open(const std::string& path, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        error = "--log: cannot open '" + path + "' for writing";
        return false;
    }
    file_.reset(file, [](std::FILE* f) { std::fclose(f); });
    return true;
}

Log::Sink LogFile::sink() const {
    // The captured shared pointer keeps the file open even after this object is gone.
    return [file = file_](Log::Level level, std::string_view line) {
        const char* prefix = level == Log::Level::Warning ? "warning: "
                             : level == Log::Level::Error ? "error: "
                                                          : "";
        // A string_view need not end in a null, so the length bounds the print.
        std::fprintf(file.get(), "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
        std::fflush(file.get());
    };
}

}  // namespace henstorm
