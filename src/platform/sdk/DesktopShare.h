#pragma once

#include <string>

#include "platform/sdk/NativeShare.h"

namespace henstorm {

class Clipboard;
class NativeToast;

/// The desktop's share: there is no share sheet, so the text goes to the clipboard and a toast says so;
/// the subject, text and attachment are logged. No other app is installed. Neither part is owned.
class DesktopShare : public NativeShare {
public:
    static constexpr const char* kCopiedMessage = "Copied to the clipboard";

    DesktopShare(Clipboard& clipboard, NativeToast& toast) : clipboard_(clipboard), toast_(toast) {}

    bool IsPackageInstalled(const std::string&) const override { return false; }
    void Show(const ShareRequest& request) override;

    /// How many shares were made, and the last one (tests).
    int sharedCount() const { return shared_; }
    const ShareRequest& last() const { return last_; }

private:
    Clipboard& clipboard_;
    NativeToast& toast_;
    ShareRequest last_;
    int shared_ = 0;
};

}  // namespace henstorm
