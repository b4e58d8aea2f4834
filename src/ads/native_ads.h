// An ad that is laid out by the game, inside a screen or a popup.
#pragma once

#include "ads/support.h"
#include "engine/task/task.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/mobile_ads.h"

/// The view.
class NativeAds : public engine::Component {
public:
    // Set by the scene.
    engine::Ref<engine::Image> bigIcon, smallIconChoice;
    engine::Ref<engine::Text> headline, advertiser, cta;
    /// Stands in until there is an ad.
    engine::Ref<engine::Node> load;

    bool hasAD = false;

    void SetActive(bool isActive);
    /// Puts the placeholder back, until another ad fills the view.
    void Empty();
    void CheckActive();
};

/// Asks for ads until it has one, and fills its view once.
class NativeAdsAdOnce : public engine::Component {
public:
    // Set by the scene.
    engine::Ref<NativeAds> nativeAd;

    void RequestNativeAd();
    engine::Routine RequestSoon();

    /// False while no ad will come: ads are switched off or not yet allowed, or a request has come back without one
    /// (the network is down, or there is no fill) and none has come since. It goes on asking meanwhile.
    bool AdComing() const;

    void Started() override;
    void Tick() override;

private:
    engine::Task RequestOnceAllowed();
    void Loaded(std::shared_ptr<platform::MobileAds::Native> ad, const std::string& error);
    /// Lets go of an ad that was loaded, or is loading, under another answer than the player's of now, and asks again.
    void Renew();
    void Fill();

    std::shared_ptr<platform::MobileAds::Native> adNative;
    ads::Loads _loads;
    bool nativeLoaded = false;
    std::string idNative;
    /// The power of two that the next retry waits for, less one.
    int temp = 1;
    bool _adComing = true;
};
