#pragma once

#include <string>

#include "platform/engine/ObjectRef.h"
#include "platform/sdk/NativeToast.h"

namespace henstorm {

class Text;
class World;

/// The desktop's system toast: a dark strip with the message near the bottom of the screen, on a canvas
/// above every other, kept across scene loads. Built on the first toast; it lives in `world`.
class OnScreenToast : public NativeToast {
public:
    static constexpr double kShortSeconds = 2.0;
    static constexpr double kLongSeconds = 3.5;

    explicit OnScreenToast(World& world) : world_(world) {}

    void Show(const std::string& message, bool shortDuration) override;
    void Advance(double seconds) override;

    /// The message showing now, empty when none is (tests).
    std::string showing() const;
    /// How many toasts were shown.
    int shownCount() const { return shown_; }

private:
    void Build();

    World& world_;
    ObjectRef root_;
    ComponentRef<Text> label_;
    double remaining_ = 0;
    int shown_ = 0;
};

}  // namespace henstorm
