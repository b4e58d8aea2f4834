/*
 * Makes banners, full-screen ads and native ads, and raises a payment each time one is shown. The
 * full-screen and native formats share the Load template, which builds the ad only after its
 * request has succeeded. A banner is created first and then makes its own requests, as often as it
 * is told to load. PayingAd ties payment to the shown event, so the classes built on it need only
 * see that shown is raised.
 */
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
// In millionths of the currency unit, so a view pays 0.001234 USD.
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

    void Load(const MobileAds::Request& request) override {
        // Only the presence of the key counts, not its value.
        const bool collapsible = request.extras.contains("collapsible");
        const Served ad{"banner", request.personalised};
        RequestAd(this, ad, _service->started(), [this, ad, collapsible](const auto& error) {
            if (error) return loadFailed.Raise(*error);
            // Done only after a successful answer, so a failed reload leaves the earlier banner
            // up.
            Remove();
            // The banner hands itself over as a weak pointer, so it can still be destroyed when
            // its holders let go, and its destructor then removes the node.
            _node = BannerAd::Make(ad, collapsible, weak_from_this()).SetActive(_visible);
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
    explicit SnackFullScreen(Served served) : _served(std::move(served)) {}

    bool canShow() const override { return !_used && consent().adsAllowed(); }

    void Show() override {
        // canShow is asked before the ad is marked as used, or even the first show would be
        // refused. shared_from_this needs the ad to be held by a shared_ptr, which Load sees to
        // with make_shared.
        FullScreenAd::Present(_served, canShow(), shared_from_this());
        _used = true;
    }

private:
    Served _served;
    bool _used = false;
};

class SnackNative final : public PayingAd<MobileAds::Native> {
public:
    explicit SnackNative(Served served) : _served(std::move(served)) {
        icon = _snack.picture;
        choicesLogo = Get<Looks>().choicesLogo;
        headline = _snack.name;
        advertiser = _snack.maker;
        callToAction = Get<Looks>().callToAction;
    }

    void Register(Node& piece) override {
        // A view that is filled again keeps its pieces' buttons, and the ad before lets go of them.
        const Ref<Button> button = piece.Get<Button>();
        (button ? *button : piece.Add<Button>()).onClick.Subscribe(this, [this] { Visit(_snack, *this); });
        // Each registered piece gets a click handler, but only the first call goes on: an ad of
        // three pieces is shown once and paid once.
        if (std::exchange(_registered, true)) return;
        After(this, RealSeconds(0), [this] {
            RecordShown(_served);
            shown.Raise();
        });
    }

private:
    Served _served;
    // Picked once for each ad, before the constructor's body reads it, so the texts, the picture
    // and the clicks all belong to one snack.
    const Snack& _snack = NextSnack();
    bool _registered = false;
};

}  // namespace

void DesktopMobileAds::Start(std::function<void(const std::vector<Adapter>&)> done) {
    journal::Record("service", "mobile_ads_start");
    // Set at once, so a load requested before `done` is called already finds the service started.
    _started = true;
    After(this, RealSeconds(kStartDelay), [done] { done({{"snacknet", true}}); });
}

std::shared_ptr<MobileAds::Banner> DesktopMobileAds::CreateBanner(const std::string&) {
    return std::make_shared<SnackBanner>(this);
}

// The callback gets either a null ad with the error, or a new ad with an empty one.
template <class Made, class Format>
void DesktopMobileAds::Load(const Served& ad, const Loaded<Format>& done) {
    RequestAd(this, ad, _started,
              [ad, done](const auto& error) { error ? done(nullptr, *error) : done(std::make_shared<Made>(ad), {}); });
}

void DesktopMobileAds::LoadAppOpen(const std::string&, const Request& request, Loaded<FullScreen> done) {
    Load<SnackFullScreen>({"app_open", request.personalised}, done);
}

void DesktopMobileAds::LoadRewardedInterstitial(const std::string&, const Request& request, Loaded<FullScreen> done) {
    Load<SnackFullScreen>({"rewarded_interstitial", request.personalised}, done);
}

void DesktopMobileAds::LoadNative(const std::string&, const Request& request, Loaded<Native> done) {
    Load<SnackNative>({"native", request.personalised}, done);
}

}  // namespace platform::desktop
