/*
 * Declares a service that hands out banners before they have loaded, and ads of the other formats
 * only through a callback.
 */
#pragma once

#include "platform/desktop/ad_requests.h"
#include "platform/mobile_ads.h"

namespace platform::desktop {

/// Serves ads for made-up snacks, and pays a made-up sum for each that is seen.
class DesktopMobileAds final : public MobileAds, public engine::Entity {
public:
    void Start(std::function<void(const std::vector<Adapter>&)> done) override;
    std::shared_ptr<Banner> CreateBanner(const std::string& unitId) override;
    void LoadAppOpen(const std::string& unitId, const Request& request, Loaded<FullScreen> done) override;
    void LoadRewardedInterstitial(const std::string& unitId, const Request& request, Loaded<FullScreen> done) override;
    void LoadNative(const std::string& unitId, const Request& request, Loaded<Native> done) override;

    // Banners ask this at each load.
    bool started() const { return _started; }

private:
    // `Made` is the class built on success, and `Format` the interface under which the caller
    // receives it.
    template <class Made, class Format>
    void Load(const Served& ad, const Loaded<Format>& done);

    bool _started = false;
};

}  // namespace platform::desktop
