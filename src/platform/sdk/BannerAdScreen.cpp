/*
 * Draws a test banner as UI objects in a world and works out where a banner lies on the screen.
 * Sizes arrive in dp: Resolve fills in full-width and smart values, and Density turns dp into
 * pixels. Layout sizes the strip in canvas units, while PixelsOf computes the rectangle in pixels
 * from size and position alone, without a strip. The constructor and PixelsOf share AnchorOf, so
 * they agree on the edge or corner.
 */
#include "platform/sdk/BannerAdScreen.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/World.h"
#include "platform/sdk/BannerCover.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace henstorm {
namespace {

// Above the game's canvases, below a full-screen ad.
constexpr int kSortingOrder = 29000;

// Fractions run from 0 at the left or bottom to 1 at the right or top; PixelsOf multiplies the
// free space by them.
Vector2 AnchorOf(AdPosition position) {
    switch (position) {
        case AdPosition::Top:
            return {0.5f, 1};
        case AdPosition::Bottom:
            return {0.5f, 0};
        case AdPosition::TopLeft:
            return {0, 1};
        case AdPosition::TopRight:
            return {1, 1};
        case AdPosition::BottomLeft:
            return {0, 0};
        case AdPosition::BottomRight:
            return {1, 0};
        case AdPosition::Center:
            break;
    }
    return {0.5f, 0.5f};
}

std::string SizeText(AdSize size) {
    return std::to_string(size.width) + "\u00d7" + std::to_string(size.height);
}

}  // namespace

BannerAdScreen::BannerAdScreen(World& world, const std::string& adUnitId, AdSize size, AdPosition position)
    : size_(size), position_(position), world_(world) {
    GameObject& root = UiFactory::Canvas(world, "[AdBanner]", kSortingOrder);
    const Vector2 anchor = AnchorOf(position);
    Image& strip = UiFactory::Block(root, "Strip", UiPlacement::At(anchor, {}, {}), {0.96f, 0.96f, 0.93f, 1});
    GameObject& object = strip.gameObject();
    UiFactory::Block(object, "Edge", {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 3}}, {0.55f, 0.58f, 0.66f, 1});
    UiFactory::Block(object, "Badge", {{0, 0}, {0, 1}, {0, 0.5f}, {10, 0}, {150, -16}},
                     {0.98f, 0.78f, 0.2f, 1});
    UiFactory::Label(object, "BadgeText", {{0, 0}, {0, 1}, {0, 0.5f}, {10, 0}, {150, -16}}, "Test Ad", 30,
                     {0.06f, 0.07f, 0.12f, 1});
    const AdSize resolved = Resolve(size);
    UiFactory::Label(object, "Text", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {80, 0}, {-180, 0}},
                     "Banner " + SizeText(resolved) + "  \u00b7  " + adUnitId, 30, {0.15f, 0.17f, 0.24f, 1});
    auto& cover = object.AddComponent<BannerCover>();
    // Holds the size as requested, not the resolved one, so that a later PixelsOf call works it
    // out for the screen of that moment.
    cover.size = size;
    cover.position = position;
    strip_ = object.GetComponent<RectTransform>();
    root_ = root;
    Layout();
}

BannerAdScreen::~BannerAdScreen() {
    // The root may already be gone from the world; the reference is then null and nothing is left
    // to destroy.
    if (GameObject* root = root_.Get()) world_.Destroy(*root);
}

void BannerAdScreen::SetVisible(bool visible) {
    if (GameObject* root = root_.Get(); root && root->activeSelf() != visible) root->SetActive(visible);
}

bool BannerAdScreen::visible() const { return root_ && root_->activeSelf(); }

float BannerAdScreen::Density() { return static_cast<float>(Screen::width()) / kScreenWidthDp; }

AdSize BannerAdScreen::Resolve(AdSize size) {
    const float density = Density();
    if (size.width == AdSize::kFullWidth) size.width = kScreenWidthDp;
    // A height of 0 or less is chosen from the screen's height in dp: 1080 by 1920 pixels gives
    // density 3 and 640 dp, hence 50.
    if (size.height <= 0) {
        const float heightDp = static_cast<float>(Screen::height()) / density;
        size.height = heightDp <= 400 ? 32 : heightDp <= 720 ? 50 : 90;
    }
    return size;
}

void BannerAdScreen::Layout() {
    RectTransform* strip = strip_.Get();
    GameObject* root = root_.Get();
    if (!strip || !root) return;
    const auto* canvas = root->GetComponent<Canvas>();
    const float perUnit = canvas ? canvas->scaleFactor() : 1;
    const AdSize resolved = Resolve(size_);
    // Pixels per dp divided by pixels per canvas unit: density 3 and scale factor 2 make 1.5, so
    // 320 by 50 dp becomes 480 by 75 units.
    const float toCanvas = Density() / perUnit;
    strip->sizeDelta = {resolved.width * toCanvas, resolved.height * toCanvas};
}

BannerAdScreen::PixelRect BannerAdScreen::pixels() const { return PixelsOf(size_, position_); }

BannerAdScreen::PixelRect BannerAdScreen::PixelsOf(AdSize size, AdPosition position) {
    const AdSize resolved = Resolve(size);
    const float density = Density();
    const float width = resolved.width * density, height = resolved.height * density;
    const Vector2 anchor = AnchorOf(position);
    // On a 1080 by 1920 screen, 320 by 50 dp is 960 by 150 pixels; x is 120 * 0.5 = 60, and y is 0
    // for Bottom or 1770 for Top.
    return {(Screen::width() - width) * anchor.x, (Screen::height() - height) * anchor.y, width, height};
}

}  // namespace henstorm
