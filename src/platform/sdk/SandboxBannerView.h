#pragma once

#include <memory>
#include <string>

#include "platform/sdk/BannerView.h"

namespace henstorm {

class BannerAdScreen;
class SandboxAdsSdk;

/// A banner view played from the sandbox: drawn once loaded, unless hidden, until destroyed; each loaded
/// ad records one impression (and pays) when it is first on screen.
class SandboxBannerView : public BannerView {
public:
    SandboxBannerView(std::weak_ptr<SandboxAdsSdk> sdk, std::string adUnitId, AdSize size,
                      AdPosition position);
    ~SandboxBannerView() override;

    void LoadAd(const AdRequest& request) override;
    void Show() override;
    void Hide() override;
    void Destroy() override;

    bool loaded() const { return loaded_; }
    bool hidden() const { return hidden_; }
    /// Drawn on screen now.
    bool visible() const;
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }
    /// Places the strip again for the current screen size.
    void Layout();

private:
    void Loaded(bool filled);
    void Refresh();
    /// The first time a loaded ad is on screen it records an impression, which pays.
    void Impress();

    std::weak_ptr<SandboxAdsSdk> sdk_;
    std::string adUnitId_;
    AdSize size_;
    AdPosition position_;
    std::unique_ptr<BannerAdScreen> screen_;
    // Answers due after the view is gone find this expired.
    std::shared_ptr<char> life_ = std::make_shared<char>();
    bool loaded_ = false;
    bool hidden_ = false;
    bool impressed_ = false;
    bool destroyed_ = false;
};

}  // namespace henstorm
