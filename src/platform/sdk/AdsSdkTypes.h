#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The plain values the ads SDK takes and hands back.

namespace henstorm {

/// The formats the ads SDK serves. A medium banner is a banner view of medium-rectangle size.
enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen };

/// What a paid impression earned: `Value` in millionths of the currency.
struct AdValue {
    enum class PrecisionType { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };
    std::int64_t Value = 0;
    std::string CurrencyCode;
    PrecisionType Precision = PrecisionType::Unknown;

    /// "Unknown", "Estimated", "PublisherProvided" or "Precise".
    static const char* PrecisionName(PrecisionType precision);
};

/// Why a load or a show failed.
struct AdError {
    std::string message;
    const std::string& GetMessage() const { return message; }
};

/// The reward a rewarded format grants.
struct Reward {
    std::string Type;
    double Amount = 0;
};

/// Settings every request carries.
struct RequestConfiguration {
    /// Tags every request as directed at children.
    bool tagForChildDirectedTreatment = false;
    /// Devices that get test ads.
    std::vector<std::string> testDeviceIds;
    /// Lets the network use one identifier across the publisher's apps (the stand-in keeps it only).
    bool sameAppKeyEnabled = false;
};

/// One ad request; the default request asks for nothing in particular.
struct AdRequest {};

/// A banner's place on the screen, as the SDK numbers them.
enum class AdPosition {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6
};

/// A banner's size in density-independent pixels (dp); `kFullWidth` spans the screen.
struct AdSize {
    static constexpr int kFullWidth = -1;
    int width = 320;
    int height = 50;

    static AdSize Banner() { return {320, 50}; }
    static AdSize MediumRectangle() { return {300, 250}; }
    static AdSize IABBanner() { return {468, 60}; }
    static AdSize Leaderboard() { return {728, 90}; }
    /// Full width, 32, 50 or 90 dp high by the screen's height.
    static AdSize SmartBanner() { return {kFullWidth, 0}; }
    bool operator==(const AdSize&) const = default;
};

}  // namespace henstorm
