#pragma once

#include "engine/scene/component.h"
#include "platform/consent.h"

namespace platform::desktop {

/// Asks with a form and keeps the answer in the preferences. Until there is one, "consent" in the services file holds:
/// "granted" stands for a yes in an earlier run, and "refused" for a platform that allows no ad.
class DesktopConsent final : public Consent, public engine::Entity {
public:
    bool adsAllowed() const override;
    bool adsPersonalised() const override;
    void Update(Done done) override;
    void ShowFormIfRequired(Done dismissed) override;
    void Reset() override;
    bool privacyOptionsRequired() const override;
    void ShowPrivacyOptionsForm(Done dismissed) override;

private:
    void ShowForm(const Done& dismissed);

    engine::Ref<engine::Component> _form;
};

}  // namespace platform::desktop
