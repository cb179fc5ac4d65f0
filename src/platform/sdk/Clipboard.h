#pragma once

#include <string>

namespace henstorm {

/// The system clipboard's text. Main thread.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    /// Replaces the clipboard's text; false when the system refused it.
    virtual bool SetText(const std::string& text) = 0;
    virtual std::string Text() const = 0;
};

}  // namespace henstorm
