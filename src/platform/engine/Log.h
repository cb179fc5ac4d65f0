#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace henstorm {

/// The debug log. Lines go to stderr (or a test sink); the whole log can be switched off.
/// Main thread or any thread; a line is written whole.
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    static void Info(std::string_view line) { Write(Level::Info, line); }
    static void Warning(std::string_view line) { Write(Level::Warning, line); }
    static void Error(std::string_view line) { Write(Level::Error, line); }
    static void Write(Level level, std::string_view line);

    /// Switched on by default; the framework turns it off unless its configuration asks for debug.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    /// Replaces the output (tests capture lines, `--log` writes a file); an empty sink restores stderr.
    static void SetSink(Sink sink);
    /// The default output: one line on stderr, prefixed by its level.
    static void WriteToStandardError(Level level, std::string_view line);
};

}  // namespace henstorm
