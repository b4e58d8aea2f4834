#include "platform/desktop/desktop_consent.h"

#include "engine/storage/preferences.h"
#include "engine/task/after.h"
#include "platform/desktop/overlays.h"
#include "platform/network.h"
#include "platform/services.h"

namespace platform::desktop {
namespace {

using namespace engine;

constexpr auto kPreference = "consent_answer";
constexpr double kAnswerDelay = 0.1;

std::string Answer() {
    return Preferences::GetString(kPreference, ServiceText("consent"));
}

bool Answered() {
    return Answer() == "granted" || Answer() == "refused";
}

}  // namespace

bool DesktopConsent::adsAllowed() const {
    return Answer() == "granted";
}

void DesktopConsent::Update(Done done) {
    After(this, RealSeconds(kAnswerDelay), [done] {
        const bool failed = ServiceText("consent") == "error" || !network().reachable();
        failed ? done("The consent service cannot be reached") : done(std::nullopt);
    });
}

void DesktopConsent::ShowFormIfRequired(Done dismissed) {
    if (!Answered()) return ShowForm(dismissed);
    After(this, RealSeconds(0), [dismissed] { dismissed(std::nullopt); });
}

void DesktopConsent::Reset() {
    Preferences::Remove(kPreference);
}

bool DesktopConsent::privacyOptionsRequired() const {
    return Answered();
}

void DesktopConsent::ShowPrivacyOptionsForm(Done dismissed) {
    ShowForm(dismissed);
}

void DesktopConsent::ShowForm(const Done& dismissed) {
    if (_form || !ServiceFlag("consent_form")) {
        After(this, RealSeconds(0), [dismissed] { dismissed("The form cannot be shown"); });
        return;
    }
    _form = ConsentForm::Open([dismissed](bool accepted) {
        Preferences::SetString(kPreference, accepted ? "granted" : "refused");
        dismissed(std::nullopt);
    });
}

}  // namespace platform::desktop
