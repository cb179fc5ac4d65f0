#pragma once

#include "platform/sdk/Clipboard.h"

namespace henstorm {

/// The system clipboard through SDL; needs SDL's video to be running (a window run).
class SdlClipboard : public Clipboard {
public:
    bool SetText(const std::string& text) override;
    std::string Text() const override;
};

}  // namespace henstorm
