#pragma once

#include <memory>

#include "engine/scene/node.h"
#include "engine/task/task.h"
#include "platform/desktop/ad_requests.h"
#include "platform/mediation.h"

namespace platform::desktop {

/// Serves ads for made-up snacks, chosen as the consent flag of the last start allows. What it has loaded is not shown
/// once ads are no longer allowed.
class DesktopMediation final : public Mediation, public engine::Entity {
public:
    DesktopMediation();

    void WatchQuality(const std::string&) override {}
    void CheckSetUp() override;
    void Start(const Settings& settings) override;
    void SetPaused(bool) override {}

    AdEvents& interstitial() override { return *_interstitial; }
    void LoadInterstitial() override;
    bool interstitialReady() const override;
    void ShowInterstitial() override;

    AdEvents& rewarded() override { return *_rewarded; }
    bool rewardedReady() const override;
    void ShowRewarded() override;

    AdEvents& banner() override { return *_banner; }
    void LoadBanner() override;
    void SetBannerShown(bool shown) override;

private:
    void LoadRewarded();
    Served Serve(std::string format) const { return {std::move(format), _personalised}; }
    void ReportImpressions(AdEvents& ad, const std::string& format, double revenue);

    const std::shared_ptr<AdEvents> _interstitial = std::make_shared<AdEvents>();
    const std::shared_ptr<AdEvents> _rewarded = std::make_shared<AdEvents>();
    const std::shared_ptr<AdEvents> _banner = std::make_shared<AdEvents>();
    engine::Task _rewardedLoad;
    engine::Ref<engine::Node> _bannerNode;
    bool _started = false;
    /// As the game last started the service.
    bool _personalised = false;
    std::optional<Served> _interstitialAd, _rewardedAd;
    bool _bannerShown = true;
};

}  // namespace platform::desktop
