/*
 * Puts the consent form, the review prompt and the ads over the game, each on a canvas of its own.
 * Opening one adds its component, lets the matching function in Looks build the visible parts and
 * fill the references, and only then subscribes to the buttons, so Looks must be installed first.
 * A full-screen ad also keeps the game covered from its start until it is closed.
 */
#include "platform/desktop/overlays.h"

#include <cmath>

#include "engine/base/journal.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/task/after.h"
#include "engine/ui/canvas.h"
#include "platform/links.h"
#include "platform/services.h"

namespace platform::desktop {
namespace {

using namespace engine;

constexpr int kBannerOrder = 5000;
constexpr int kFormOrder = 6000;
constexpr int kFullScreenOrder = 7000;

Static<std::size_t> snacksShown;

template <class T>
T& AddOverlay(int order) {
    return AddCanvas(scene::DeviceRoot(), std::string(ShortTypeName(typeid(T))), order).template Add<T>();
}

}  // namespace

ConsentForm& ConsentForm::Open(const std::function<void(bool)>& answered) {
    auto& form = AddOverlay<ConsentForm>(kFormOrder);
    Get<Looks>().consentForm(form);
    for (const Ref<Button>& button : {form._accept, form._decline}) {
        button->onClick.Subscribe(form, [&form, answered, accepted = button == form._accept] {
            form.node().SetActive(false).Destroy();
            answered(accepted);
        });
    }
    return form;
}

ReviewPrompt& ReviewPrompt::Open() {
    auto& prompt = AddOverlay<ReviewPrompt>(kFormOrder);
    Get<Looks>().reviewPrompt(prompt);
    for (const Ref<Button>& button : {prompt._submit, prompt._later}) {
        button->onClick.Subscribe(prompt, [&prompt] { prompt.node().Destroy(); });
    }
    return prompt;
}

void FullScreenAd::Present(Served served, bool ready, std::shared_ptr<AdEvents> events) {
    if (!ready || _showing || !ServiceFlag("ads_show")) {
        // Put off instead of raised here, so the caller hears of the failure only after Present
        // has returned. The captured copy keeps the events alive until then.
        After(scene::DeviceRoot(), RealSeconds(0), [events] { events->showFailed.Raise("The ad cannot be shown"); });
        return;
    }
    auto& ad = AddOverlay<FullScreenAd>(kFullScreenOrder);
    const Snack& snack = NextSnack();
    Get<Looks>().fullScreenAd(ad, snack);
    ad._close->node().SetActive(false);
    ad._close->onClick.Subscribe(&ad, &FullScreenAd::Close);
    // Copies events, so this must come before the move below.
    ad._visit->onClick.Subscribe(ad, [&snack, events] { Visit(snack, *events); });
    ad._served = std::move(served);
    ad._events = std::move(events);
    _showing = ad;
}

// Uses what Present sets after adding the component, so it must not run before Present has
// finished.
void FullScreenAd::Started() {
    RecordShown(_served);
    Engine::Current().SetCovered(true);
    _events->opened.Raise();
    _events->shown.Raise();
}

void FullScreenAd::Tick() {
    if (_secondsLeft <= 0) return;
    _secondsLeft -= Time::realDelta();
    // Rounds up: 2.4 seconds left read as 3. The tick that reaches 0 falls through and raises
    // watched once, since later ticks return at the top.
    if (_secondsLeft > 0) return _seconds->SetText(std::to_string(std::lround(std::ceil(_secondsLeft))));
    _countdown->SetActive(false);
    _close->node().SetActive(true);
    _events->watched.Raise();
}

void FullScreenAd::Close() {
    // Cleared, and the game uncovered, before closed is raised, so that a listener may present
    // another ad at once.
    _showing = nullptr;
    node().SetActive(false).Destroy();
    Engine::Current().SetCovered(false);
    _events->closed.Raise();
}

Node& BannerAd::Make(Served served, bool collapsible, const std::weak_ptr<AdEvents>& events) {
    auto& banner = AddOverlay<BannerAd>(kBannerOrder);
    const Snack& snack = NextSnack();
    Get<Looks>().banner(banner, snack);
    banner._served = std::move(served);
    // Held weakly, so a banner does not keep the events alive. Once they are gone, it reports
    // nothing and its clicks open nothing.
    banner._events = events;
    banner._folded->SetActive(false);
    banner._collapse->node().SetActive(collapsible);
    banner._collapse->onClick.Subscribe(banner, [&banner] {
        banner._unfolded->SetActive(false);
        banner._folded->SetActive(true);
    });
    for (const Ref<Button>& visit : banner._visits) {
        visit->onClick.Subscribe(banner, [&snack, events] {
            if (const auto listening = events.lock()) Visit(snack, *listening);
        });
    }
    return banner.node().SetActive(false);
}

void BannerAd::Started() {
    RecordShown(_served);
    if (const auto listening = _events.lock()) listening->shown.Raise();
}

const Snack& NextSnack() {
    const std::vector<Snack>& snacks = Get<Looks>().snacks;
    // With four snacks the turns go 0, 1, 2, 3, 0. Looks must hold at least one, as the remainder
    // needs a divisor above 0.
    return snacks.at((*snacksShown)++ % snacks.size());
}

void Visit(const Snack& snack, AdEvents& events) {
    events.clicked.Raise();
    links().OpenUrl(kStorePage + ("snacks." + snack.id));
}

}  // namespace platform::desktop
