#pragma once

#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/EnabledComponents.h"
#include "platform/sdk/AdsSdkTypes.h"

namespace henstorm {

class World;

/// Marks a shown banner strip: while its object is active it is listed, so screens can ask how much of
/// the bottom edge banners cover (`BannerSafeArea`) and keep what the player needs above it, as an app
/// asks its banner view for its height on a phone. Added by `BannerAdScreen`. Main thread.
class BannerCover : public Behaviour {
public:
    AdSize size;
    AdPosition position = AdPosition::Bottom;

    /// The height in screen pixels of the tallest banner shown at the bottom edge of `world`, 0 for none.
    static float BottomPixels(World& world);

    void OnEnable() override;
    void OnDisable() override;

private:
    EnabledComponents<BannerCover>* list_ = nullptr;
    std::uint32_t slot_ = EnabledComponents<BannerCover>::kUnlisted;
};

}  // namespace henstorm
