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

    Answers& interstitial() override { return _interstitial; }
    Request LoadInterstitial() override;
    bool interstitialReady() const override;
    Request ShowInterstitial() override;

    Answers& rewarded() override { return _rewarded; }
    bool rewardedReady() const override;
    Request ShowRewarded() override;

    Answers& banner() override { return _banner; }
    Request LoadBanner() override;
    void SetBannerShown(bool shown) override;

private:
    using Done = std::function<void(const std::optional<std::string>& error)>;

    void LoadRewarded();
    /// Asks the ad server for one ad. Its answer never comes if the consent changes before it.
    engine::Task Ask(const Served& ad, const Done& done);
    void DropLoaded();
    Served Serve(std::string format) const { return {std::move(format), _personalised}; }
    /// What an overlay raises for one request, which reaches the format's answers with the request's name.
    std::shared_ptr<AdEvents> AnswersTo(Answers& format, Request request);
    void OpenBannerPage(const std::weak_ptr<AdEvents>& banner);
    void ReportImpressions(Answers& ad, const std::string& format, double revenue);

    Answers _interstitial, _rewarded, _banner;
    Request _lastRequest = 0;
    engine::Task _rewardedLoad;
    engine::Ref<engine::Node> _bannerNode;
    std::shared_ptr<AdEvents> _bannerAnswers;
    bool _started = false;
    /// As the game last started the service.
    bool _personalised = false;
    int _consentChanges = 0;
    std::optional<Served> _interstitialAd, _rewardedAd;
    bool _bannerShown = true;
};

}  // namespace platform::desktop
