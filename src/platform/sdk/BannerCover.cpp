/*
 * Keeps a world's enabled banner strips in a list and measures from it, on request, how far they
 * cover the bottom edge.
 */
#include "platform/sdk/BannerCover.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/sdk/BannerAdScreen.h"

namespace henstorm {
namespace {

bool AtTheBottom(AdPosition position) {
    return position == AdPosition::Bottom || position == AdPosition::BottomLeft ||
           position == AdPosition::BottomRight;
}

}  // namespace

float BannerCover::BottomPixels(World& world) {
    float tallest = 0;
    for (const auto& entry : EnabledComponents<BannerCover>::Of(world).entries()) {
        const BannerCover& cover = *entry.component;
        // The tallest counts, not the sum, because these banners all start at the bottom edge:
        // heights of 150 and 96 pixels cover 150.
        if (AtTheBottom(cover.position))
            tallest = std::max(tallest, BannerAdScreen::PixelsOf(cover.size, cover.position).height);
    }
    return tallest;
}

void BannerCover::OnEnable() {
    list_ = &EnabledComponents<BannerCover>::Of(gameObject().world());
    list_->Add(*this, slot_);
}

void BannerCover::OnDisable() {
    if (list_) list_->Remove(slot_);
}

}  // namespace henstorm
