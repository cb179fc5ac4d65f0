/*
 * Builds a test ad out of UI objects in the constructor and afterwards rewrites just two labels.
 * The owner drives it: it calls Show with the time left, hears button presses through the two
 * callbacks, and takes the screen down by destroying this object, as neither button removes it by
 * itself. References to the labels are checked before use, so the object tolerates its UI being
 * gone.
 */
#include "platform/sdk/FullScreenAdScreen.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace henstorm {
namespace {

// Above the game's canvases and the banners, below the system toast.
constexpr int kSortingOrder = 29500;
// Doubles as the text colour on the badge, where it must stay readable against kAccent.
constexpr Color kBackdrop{0.06f, 0.07f, 0.12f, 1};
constexpr Color kCreative{0.13f, 0.16f, 0.27f, 1};
constexpr Color kAccent{0.98f, 0.78f, 0.2f, 1};
constexpr Color kLight{0.95f, 0.96f, 1, 1};
constexpr Color kDim{0.62f, 0.66f, 0.78f, 1};

Button& MakeButton(Image& image, std::function<void()> onClick) {
    auto& button = image.gameObject().AddComponent<Button>();
    button.onClick.AddListener(std::move(onClick));
    return button;
}

}  // namespace

FullScreenAdScreen::FullScreenAdScreen(World& world, AdFormat format, const std::string& adUnitId,
                                       std::function<void()> onClose, std::function<void()> onClick)
    : world_(world), format_(format) {
    GameObject& root = UiFactory::Canvas(world, "[AdScreen]", kSortingOrder);
    UiFactory::Block(root, "Backdrop", {}, kBackdrop);

    Image& badge = UiFactory::Block(root, "Badge", UiPlacement::At({0, 1}, {40, -40}, {220, 70}), kAccent);
    UiFactory::Label(badge.gameObject(), "Label", {}, "Test Ad", 38, kBackdrop);

    Image& creative =
        UiFactory::Block(root, "Creative", UiPlacement::At({0.5f, 0.5f}, {0, 60}, {900, 960}), kCreative);
    ad_ = &MakeButton(creative, std::move(onClick));
    GameObject& card = creative.gameObject();
    title_ = &UiFactory::Label(card, "Title", UiPlacement::At({0.5f, 1}, {0, -90}, {860, 120}),
                               TitleOf(format), 76, kLight);
    UiFactory::Label(card, "AdUnit", UiPlacement::At({0.5f, 1}, {0, -200}, {860, 60}), adUnitId, 32, kDim);
    // Starts blank, like the status; the first Show call fills both.
    countdown_ = &UiFactory::Label(card, "Countdown", UiPlacement::At({0.5f, 0.5f}, {0, -30}, {500, 300}), "",
                                   220, kAccent);
    status_ =
        &UiFactory::Label(card, "Status", UiPlacement::At({0.5f, 0}, {0, 100}, {860, 80}), "", 48, kLight);

    Image& close = UiFactory::Block(root, "Close", UiPlacement::At({1, 1}, {-40, -40}, {120, 120}),
                                    {0.22f, 0.25f, 0.36f, 0.95f});
    UiFactory::Label(close.gameObject(), "Label", {}, "\u2715", 64, kLight);
    close_ = &MakeButton(close, std::move(onClose));

    UiFactory::Label(root, "Footer", UiPlacement::At({0.5f, 0}, {0, 110}, {1000, 60}),
                     "Sandbox ad: nothing is bought, nothing is tracked", 32, kDim);
    // The destructor reaches everything through this one reference, because the other parts hang
    // below the root.
    root_ = root;
    root.SetActive(true);
}

FullScreenAdScreen::~FullScreenAdScreen() {
    // Get gives null when the root no longer exists, and then there is nothing to destroy.
    if (GameObject* root = root_.Get()) world_.Destroy(*root);
}

void FullScreenAdScreen::Show(double secondsLeft, bool rewardEarned) {
    // Rounding up keeps 1 on screen until the time is really over: 4.2 gives 5, 0.3 gives 1, and a
    // late -1.5 is held at 0.
    const int seconds = std::max(0, static_cast<int>(std::ceil(secondsLeft)));
    // Makes calling this every frame cheap. shownSeconds_ starts at -1, which the clamp above
    // cannot produce, so the first call gets through.
    if (seconds == shownSeconds_ && rewardEarned == shownEarned_) return;
    shownSeconds_ = seconds;
    shownEarned_ = rewardEarned;
    if (countdown_) countdown_->text = std::to_string(seconds);
    if (!status_) return;
    // Formats without a reward count down to closing; rewarded ones count down to the reward, and
    // once it is earned the number drops out of the status.
    if (!IsRewarded(format_))
        status_->text = "Closes in " + std::to_string(seconds) + " s";
    else if (rewardEarned)
        status_->text = "Reward earned";
    else
        status_->text = "Reward in " + std::to_string(seconds) + " s";
}

const char* FullScreenAdScreen::TitleOf(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "Interstitial ad";
        case AdFormat::Rewarded:
            return "Rewarded ad";
        case AdFormat::RewardedInterstitial:
            return "Rewarded interstitial ad";
        case AdFormat::AppOpen:
            return "App-open ad";
        // Leaves the switch for the return below, which also answers a value outside the enum.
        case AdFormat::Banner:
            break;
    }
    return "Banner ad";
}

bool FullScreenAdScreen::IsRewarded(AdFormat format) {
    return format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
}

std::string FullScreenAdScreen::title() const { return title_ ? title_->text : std::string(); }
std::string FullScreenAdScreen::countdown() const { return countdown_ ? countdown_->text : std::string(); }
std::string FullScreenAdScreen::status() const { return status_ ? status_->text : std::string(); }
Button* FullScreenAdScreen::closeButton() const { return close_.Get(); }
Button* FullScreenAdScreen::adButton() const { return ad_.Get(); }

}  // namespace henstorm
