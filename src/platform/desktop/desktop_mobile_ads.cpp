#include "platform/desktop/desktop_mobile_ads.h"

#include <utility>

#include "engine/base/journal.h"
#include "engine/task/after.h"
#include "platform/consent.h"
#include "platform/desktop/ad_requests.h"
#include "platform/desktop/overlays.h"

namespace platform::desktop {
namespace {

using namespace engine;

constexpr double kStartDelay = 0.1;
constexpr std::int64_t kMicrosPerView = 1234;

/// An ad that pays when it is seen.
template <class Format>
class PayingAd : public Format, public Entity, public std::enable_shared_from_this<PayingAd<Format>> {
public:
    PayingAd() {
        this->shown.Subscribe(this, [this] { this->paid.Raise({kMicrosPerView, "USD"}); });
    }
};

class SnackBanner final : public PayingAd<MobileAds::Banner> {
public:
    explicit SnackBanner(Ref<DesktopMobileAds> service) : _service(service) {}
    ~SnackBanner() override { Remove(); }

    void Load(const std::map<std::string, std::string>& extras) override {
        const bool collapsible = extras.contains("collapsible");
        RequestAd(this, "banner", _service->started(), [this, collapsible](const auto& error) {
            if (error) return loadFailed.Raise(*error);
            Remove();
            _node = BannerAd::Make(collapsible, weak_from_this()).SetActive(_visible);
            loaded.Raise();
        });
    }

    void SetShown(bool visible) override {
        _visible = visible;
        if (_node) _node->SetActive(visible);
    }

private:
    void Remove() {
        if (_node) _node->Destroy();
    }

    Ref<DesktopMobileAds> _service;
    Ref<Node> _node;
    bool _visible = true;
};

class SnackFullScreen final : public PayingAd<MobileAds::FullScreen> {
public:
    explicit SnackFullScreen(std::string format) : _format(std::move(format)) {}

    bool canShow() const override { return !_used && consent().adsAllowed(); }

    void Show() override {
        FullScreenAd::Present(_format, canShow(), shared_from_this());
        _used = true;
    }

private:
    std::string _format;
    bool _used = false;
};

class SnackNative final : public PayingAd<MobileAds::Native> {
public:
    SnackNative() {
        icon = _snack.picture;
        choicesLogo = Get<Looks>().choicesLogo;
        headline = _snack.name;
        advertiser = _snack.maker;
        callToAction = Get<Looks>().callToAction;
    }

    void Register(Node& piece) override {
        piece.Add<Button>().onClick.Subscribe(this, [this] { Visit(_snack, *this); });
        if (std::exchange(_registered, true)) return;
        After(this, RealSeconds(0), [this] {
            journal::Record("ad", "native");
            shown.Raise();
        });
    }

private:
    const Snack& _snack = NextSnack();
    bool _registered = false;
};

}  // namespace

void DesktopMobileAds::Start(std::function<void(const std::vector<Adapter>&)> done) {
    journal::Record("service", "mobile_ads_start");
    _started = true;
    After(this, RealSeconds(kStartDelay), [done] { done({{"snacknet", true}}); });
}

std::shared_ptr<MobileAds::Banner> DesktopMobileAds::CreateBanner(const std::string&) {
    return std::make_shared<SnackBanner>(this);
}

void DesktopMobileAds::LoadAppOpen(const std::string&, Loaded<FullScreen> done) {
    LoadFullScreen("app_open", done);
}

void DesktopMobileAds::LoadRewardedInterstitial(const std::string&, Loaded<FullScreen> done) {
    LoadFullScreen("rewarded_interstitial", done);
}

void DesktopMobileAds::LoadFullScreen(const std::string& format, const Loaded<FullScreen>& done) {
    RequestAd(this, format, _started, [format, done](const auto& error) {
        error ? done(nullptr, *error) : done(std::make_shared<SnackFullScreen>(format), {});
    });
}

void DesktopMobileAds::LoadNative(const std::string&, Loaded<Native> done) {
    RequestAd(this, "native", _started,
              [done](const auto& error) { error ? done(nullptr, *error) : done(std::make_shared<SnackNative>(), {}); });
}

}  // namespace platform::desktop
