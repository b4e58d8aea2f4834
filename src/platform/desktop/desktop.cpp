#include "platform/desktop/desktop.h"

#include "platform/desktop/desktop_advertising.h"
#include "platform/desktop/desktop_analytics.h"
#include "platform/desktop/desktop_attribution.h"
#include "platform/desktop/desktop_consent.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_haptics.h"
#include "platform/desktop/desktop_links.h"
#include "platform/desktop/desktop_mediation.h"
#include "platform/desktop/desktop_mobile_ads.h"
#include "platform/desktop/desktop_network.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/desktop/desktop_store_review.h"
#include "platform/desktop/desktop_toasts.h"
#include "platform/display.h"
#include "platform/services.h"

namespace platform::desktop {

void InstallAll(const nlohmann::json& services, const Settings& settings) {
    InstallServices(services);
    Install<Device>(ReadDeviceFacts(settings.graphicsName));
    Install<Advertising, DesktopAdvertising>();
    Install<Analytics, DesktopAnalytics>();
    Install<Attribution, DesktopAttribution>();
    Install<Display>();
    Install<Consent, DesktopConsent>();
    Install<Haptics, DesktopHaptics>();
    Install<Links, DesktopLinks>(settings.interactive);
    Install<Mediation, DesktopMediation>();
    Install<MobileAds, DesktopMobileAds>();
    // The network is told whether at least one of the two hosts is configured; one is enough.
    // Install returns the new object, so its switch can be set at once.
    Install<Network, DesktopNetwork>(!analyticsHost().empty() || !configHost().empty()).Switch(settings.networkOn);
    Install<StoreReview, DesktopStoreReview>();
    Install<Notifications, DesktopNotifications>();
    Install<RemoteValues, DesktopRemoteValues>();
    Install<Toasts, DesktopToasts>();
}

void SwitchNetwork(bool on) {
    // The cast throws std::bad_cast if the installed network is of another kind.
    dynamic_cast<DesktopNetwork&>(network()).Switch(on);
}

}  // namespace platform::desktop
