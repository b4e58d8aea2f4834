// What the stand-ins for outside services show over the game. These components are its behaviour. Its looks are the
// game's own, so the app hands them in as `Looks`.
#pragma once

#include <memory>

#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/ad_events.h"
#include "platform/desktop/ad_requests.h"

namespace platform::desktop {

/// What an ad is for. There is no such snack.
struct Snack {
    std::string id;
    engine::Sprite picture;
    engine::Color color;
    engine::LocalizedString name, slogan, maker;
};

class ConsentForm : public engine::Component {
public:
    // Set by its look.
    engine::Ref<engine::Button> _accept, _decline;

    static ConsentForm& Open(const std::function<void(bool accepted)>& answered);
};

/// The store's. Any answer closes it.
class ReviewPrompt : public engine::Component {
public:
    // Set by its look.
    engine::Ref<engine::Button> _submit, _later;

    static ReviewPrompt& Open();
};

/// Covers the game, counts down, and then can be closed.
class FullScreenAd : public engine::Component {
public:
    // Set by its look.
    engine::Ref<engine::Button> _close, _visit;
    engine::Ref<engine::Node> _countdown;
    engine::Ref<engine::Text> _seconds;

    /// Fails if the ad is not `ready`, if another is up, or if the services file says so.
    static void Present(Served served, bool ready, std::shared_ptr<AdEvents> events);

    void Started() override;
    void Tick() override;

private:
    void Close();

    static inline engine::Ref<FullScreenAd> _showing;

    Served _served;
    std::shared_ptr<AdEvents> _events;
    float _secondsLeft = 3;
};

/// The strip at the bottom. Even unfolded, it keeps to the space that the game leaves for it.
class BannerAd : public engine::Component {
public:
    // Set by its look.
    engine::Ref<engine::Node> _unfolded, _folded;
    engine::Ref<engine::Button> _collapse;
    std::vector<engine::Ref<engine::Button>> _visits;

    /// It starts inactive, and is seen when it is first activated.
    static engine::Node& Make(Served served, bool collapsible, const std::weak_ptr<AdEvents>& events);

    void Started() override;

private:
    Served _served;
    std::weak_ptr<AdEvents> _events;
};

struct Looks {
    std::vector<Snack> snacks;
    engine::Sprite choicesLogo;
    engine::LocalizedString callToAction;

    std::function<void(ConsentForm&)> consentForm;
    std::function<void(ReviewPrompt&)> reviewPrompt;
    std::function<void(FullScreenAd&, const Snack&)> fullScreenAd;
    std::function<void(BannerAd&, const Snack&)> banner;
};

/// They take turns, so that ads leave the game's dice alone.
const Snack& NextSnack();
/// What a click on any ad does: it is reported, and the snack's page opens.
void Visit(const Snack& snack, AdEvents& events);

}  // namespace platform::desktop
