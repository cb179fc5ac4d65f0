#pragma once

#include "platform/sdk/Clipboard.h"

namespace henstorm {

/// A clipboard of the program's own, for runs without a window.
class MemoryClipboard : public Clipboard {
public:
    bool SetText(const std::string& text) override {
        text_ = text;
        return true;
    }
    std::string Text() const override { return text_; }

private:
    std::string text_;
};

}  // namespace henstorm
