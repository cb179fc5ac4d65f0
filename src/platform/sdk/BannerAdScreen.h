#pragma once

#include <string>

#include "platform/engine/ObjectRef.h"
#include "platform/sdk/AdsSdkTypes.h"

namespace henstorm {

class RectTransform;
class World;

/// A test banner as the player sees it: a light strip with its size and ad unit id, at its position and
/// size on a canvas above the game's. The objects live in `world` from construction to destruction.
class BannerAdScreen {
public:
    /// The simulated device is this many density-independent pixels wide; its density follows the field.
    static constexpr int kScreenWidthDp = 360;

    BannerAdScreen(World& world, const std::string& adUnitId, AdSize size, AdPosition position);
    ~BannerAdScreen();
    BannerAdScreen(const BannerAdScreen&) = delete;
    BannerAdScreen& operator=(const BannerAdScreen&) = delete;

    void SetVisible(bool visible);
    bool visible() const;
    /// Places the strip again for the current screen size.
    void Layout();

    /// The screen's pixels per dp.
    static float Density();
    /// `size` with a full width or a smart height resolved for the current screen, in dp.
    static AdSize Resolve(AdSize size);
    /// The strip's rect in screen pixels (x, y of its lower-left corner, origin at the lower left).
    struct PixelRect {
        float x, y, width, height;
    };
    PixelRect pixels() const;
    /// The rect a banner of `size` at `position` takes on the current screen.
    static PixelRect PixelsOf(AdSize size, AdPosition position);

private:
    AdSize size_;
    AdPosition position_;
    World& world_;
    ObjectRef root_;
    ComponentRef<RectTransform> strip_;
};

}  // namespace henstorm
