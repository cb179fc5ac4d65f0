#pragma once

#include <string>

namespace henstorm {

/// What a share hands to the system's share sheet.
struct ShareRequest {
    std::string subject;
    std::string text;
    /// An existing file to attach, or empty.
    std::string filePath;
    /// The app to share with (a package name), or empty for the system's choice.
    std::string targetPackage;
};

/// The native share plugin: the system's share sheet. Main thread.
class NativeShare {
public:
    virtual ~NativeShare() = default;
    /// Whether the app `package` is installed, so a share can target it.
    virtual bool IsPackageInstalled(const std::string& package) const = 0;
    /// Opens the share sheet; what the user then does is not reported.
    virtual void Show(const ShareRequest& request) = 0;
};

}  // namespace henstorm
