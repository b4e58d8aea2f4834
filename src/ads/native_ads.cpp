/*
 * Loads a native ad under the player's consent and lays it out in a view that holds a placeholder
 * until then. Started waits for permission and asks; Loaded keeps the ad and raises nativeLoaded,
 * or sets a retry; Tick sees the flag and calls Fill, which sets hasAD through the view. While
 * hasAD holds, further ads are let go. A changed consent answer sends it all round again through
 * Renew.
 */
#include "ads/native_ads.h"

#include <algorithm>

#include "ads/ad_reports.h"
#include "ads/app_open_ad_manager.h"
#include "ads/remote_config_control.h"
#include "ads/support.h"
#include "engine/task/after.h"
#include "platform/consent.h"

using namespace engine;
using platform::MobileAds;

namespace {

bool Wanted() {
    return RemoteConfigControl::instance->show_native_admob && platform::consent().adsAllowed();
}

}  // namespace

void NativeAds::SetActive(bool isActive) {
    node().SetActive(isActive);
    // Hiding leaves hasAD as it is, so CheckActive can bring the same ad back.
    if (!isActive) return;
    hasAD = true;
    load->SetActive(false);
}

void NativeAds::Empty() {
    hasAD = false;
    node().SetActive(false);
    load->SetActive(true);
}

void NativeAds::CheckActive() {
    if (hasAD) node().SetActive(true);
}

void NativeAdsAdOnce::Started() {
    idNative = ads::UnitId("native");
    if (!RemoteConfigControl::instance->show_native_admob) {
        node().SetActive(false);
        return;
    }
    // Until the player has answered, there is neither a request nor a place held for an ad.
    node().SetActive(platform::consent().adsAllowed());
    platform::consent().answered.Subscribe(this, &NativeAdsAdOnce::Renew);
    RequestOnceAllowed();
}

void NativeAdsAdOnce::Renew() {
    if (!_loads.Outdated(adNative != nullptr)) return;
    // Next would also outdate the old load, but RequestNativeAd returns before reaching it when
    // ads are no longer allowed, so the drop has to happen here.
    _loads.Drop();
    adNative.reset();
    nativeLoaded = false;
    if (nativeAd->hasAD) nativeAd->Empty();
    RequestNativeAd();
}

Task NativeAdsAdOnce::RequestOnceAllowed() {
    co_await Until([] { return platform::consent().adsAllowed(); });
    node().SetActive(true);
    RequestNativeAd();
}

void NativeAdsAdOnce::RequestNativeAd() {
    if (!Wanted()) return;
    platform::mobileAds().LoadNative(idNative, ads::AdRequest(), _loads.Next(this, &NativeAdsAdOnce::Loaded));
}

bool NativeAdsAdOnce::AdComing() const {
    return _adComing && RemoteConfigControl::instance->ad_on_off && platform::consent().adsAllowed();
}

Routine NativeAdsAdOnce::RequestSoon() {
    co_await Seconds(0.1);
    RequestNativeAd();
}

void NativeAdsAdOnce::Loaded(std::shared_ptr<MobileAds::Native> ad, const std::string& /*error*/) {
    _adComing = ad != nullptr;
    if (!ad) {
        // The wait doubles up to 8 seconds. From the initial temp of 1, failures wait 4, 8 and 8
        // seconds; after a load has set it to 0, they wait 2, 4 and 8.
        After(this, RealSeconds(1 << std::min(3, ++temp)), [this] { RequestNativeAd(); });
        return;
    }
    temp = 0;
    if (nativeAd->hasAD) return;  // The one on show must stay alive to hear its clicks.
    adNative = std::move(ad);
    adNative->clicked.Subscribe(this, [] { *AppOpenAdManager::IsAdClick = true; });
    nativeLoaded = true;
}

void NativeAdsAdOnce::Tick() {
    if (!nativeLoaded || !RemoteConfigControl::instance->ad_on_off || !Wanted()) return;
    // Cleared before filling, so that one ad fills the view once. While ads are switched off the
    // flag stays up and the ad waits.
    nativeLoaded = false;
    if (nativeAd->load->activeSelf()) Fill();
}

void NativeAdsAdOnce::Fill() {
    NativeAds& view = *nativeAd;
    view.bigIcon->SetSprite(adNative->icon);
    view.smallIconChoice->SetSprite(adNative->choicesLogo);
    view.headline->SetText(adNative->headline);
    view.advertiser->SetText(adNative->advertiser);
    view.cta->SetText(adNative->callToAction);

    adNative->paid.Subscribe(this, [](const MobileAds::Payment& payment) { ads::ReportPayment(payment, "native"); });
    for (Node* piece : {&view.bigIcon->node(), &view.smallIconChoice->node(), &view.headline->node(), &view.cta->node(),
                        &view.advertiser->node()}) {
        adNative->Register(*piece);
    }
    view.SetActive(true);
}
