#include "platform/desktop/desktop_store_review.h"

#include <nlohmann/json.hpp>

#include "engine/base/time.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/services.h"

namespace platform::desktop {
namespace {

using namespace engine;

constexpr int kOrder = 6000;
constexpr double kLatency = 0.3;
constexpr auto kTicket = "desktop-review";
constexpr Color kCocoa = Rgb(0x4A2A33);

struct DesktopStep final : StoreReview::Step {
    bool done() const override { return Time::real() >= answersAt && !prompt; }

    double answersAt = Time::real() + kLatency;
    Ref<Node> prompt;
};

bool IsToFail(const char* error) {
    return services().value("review", "ok") == error;
}

void AddAnswer(Node& prompt, Node& card, const std::string& name, float x, const char* sprite) {
    Node& node = card.AddChild(name, {x, -150}).SetSize({370, 130});
    Node& face = node.AddChild("face").SetSize(node.size());
    face.Add<Image>(Sprite(sprite));
    face.AddChild("label", {0, 8})
        .SetSize({300, 90})
        .Add<Text>(Text::Style{.size = 52, .outline = 6, .outlineColor = kCocoa})
        .SetText(LocalizedString("store." + name));
    Button& button = node.Add<Button>();
    button.SetFace(face);
    button.onClick.Subscribe(prompt, [&prompt] { prompt.Destroy(); });
}

Node& ShowPrompt() {
    Node& prompt = AddCanvas(scene::DeviceRoot(), "ReviewPrompt", kOrder);
    Node& dimmer = prompt.AddChild("dimmer");
    dimmer.Add<FillWindow>();
    dimmer.Add<Image>(Image::Options{.mode = Image::Mode::Plain, .color = Rgb(0x2B1620, 0.66f), .takesPresses = true});

    Node& card = prompt.AddChild("card", {0, -480}).SetSize({940, 580});
    card.Add<Image>(Sprite("ui/card"));
    card.AddChild("question", {0, 175})
        .SetSize({800, 140})
        .Add<Text>(Text::Style{.size = 52, .color = kCocoa})
        .SetText(LocalizedString("store.question"));
    for (int i = -2; i <= 2; ++i)
        card.AddChild("star", {i * 120, 25}).SetSize({104, 104}).Add<Image>(Sprite("ui/star_on"));
    AddAnswer(prompt, card, "later", -205, "ui/button_sky");
    AddAnswer(prompt, card, "submit", 205, "ui/button_mint");
    return prompt;
}

}  // namespace

std::unique_ptr<StoreReview::Step> DesktopStoreReview::RequestTicket() {
    auto step = std::make_unique<DesktopStep>();
    step->failed = IsToFail("request_error");
    if (!step->failed) step->ticket = kTicket;
    return step;
}

std::unique_ptr<StoreReview::Step> DesktopStoreReview::Launch(const std::string& ticket) {
    auto step = std::make_unique<DesktopStep>();
    step->failed = ticket != kTicket || IsToFail("launch_error");
    if (!step->failed) step->prompt = ShowPrompt();
    return step;
}

}  // namespace platform::desktop
