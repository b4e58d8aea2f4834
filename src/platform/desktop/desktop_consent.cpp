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

/// What the player said on a form, if they ever did.
std::optional<std::string> PlayersAnswer() {
    const std::string answer = Preferences::GetString(kPreference, "");
    if (answer == "granted" || answer == "refused") return answer;
    return std::nullopt;
}

/// The player's, or else the one that the services file gives the platform.
std::string Answer() {
    return PlayersAnswer().value_or(ServiceText("consent"));
}

bool Answered() {
    return Answer() == "granted" || Answer() == "refused";
}

}  // namespace

bool DesktopConsent::adsAllowed() const {
    // Either answer of the player's lets ads come; what it decides is only what they may know.
    return PlayersAnswer().has_value() || Answer() == "granted";
}

bool DesktopConsent::adsPersonalised() const {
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
    _form = ConsentForm::Open([this, dismissed](bool accepted) {
        Preferences::SetString(kPreference, accepted ? "granted" : "refused");
        answered.Raise();
        dismissed(std::nullopt);
    });
}

}  // namespace platform::desktop
