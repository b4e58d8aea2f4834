/*
 * Makes each toast a canvas that fades and destroys itself from its own tick. Showing another
 * first hides and destroys the one still up, so two are never seen together.
 */
#include "platform/desktop/desktop_toasts.h"

#include <algorithm>

#include "engine/base/journal.h"
#include "engine/base/time.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace platform::desktop {
namespace {

using namespace engine;

constexpr int kOrder = 9000;
constexpr Vec2 kPlace{0, -640};
constexpr Vec2 kLargestText{880, 200};
constexpr Vec2 kPadding{110, 52};
constexpr double kLifetime = 2;
constexpr double kFade = 0.2;

/// Fades its node in and out on the real clock, whatever the game's is doing.
class Toast : public Component {
public:
    void Tick() override {
        const double age = Time::real() - _born;
        // The nearer end of the life sets the alpha: at ages 0.1 and 1.9 it is 0.5, and from 0.2
        // to 1.8 it is 1.
        node().Get<CanvasGroup>()->SetAlpha(std::clamp(std::min(age, kLifetime - age) / kFade, 0.0, 1.0));
        if (age >= kLifetime) node().Destroy();
    }

private:
    double _born = Time::real();
};

}  // namespace

void DesktopToasts::Show(const std::string& text) {
    journal::Record("toast", text);
    if (_showing) _showing->SetActive(false).Destroy();

    _showing = AddCanvas(scene::DeviceRoot(), "Toast", kOrder);
    _showing->Add<CanvasGroup>().SetAlpha(0);
    _showing->Add<Toast>();
    Node& pill = _showing->AddChild("pill", kPlace);
    pill.Add<Image>(Sprite("ui/pill_cocoa"));
    // Given the largest size first, so that the text is measured within it. Text of 400 by 50 then
    // gets a pill of 510 by 102.
    Text& label = pill.AddChild("label").SetSize(kLargestText).Add<Text>(Text::Style{.size = 42});
    label.SetText(text);
    pill.SetSize(label.textRect().size() + kPadding);
}

}  // namespace platform::desktop
