/*
 * Compares the running version with two from the configuration and shows the update popup if
 * either is later. `Init` only subscribes to the end of the SDK's start-up. The handler then adds
 * the component to the SDK's object, and its `Created` starts `Check`, which does the comparing
 * and builds the popup a frame later.
 */
#include "sdk/force_update/core_popup_force_update.h"

#include <charconv>
#include <optional>
#include <vector>

#include "engine/scene/scene.h"
#include "platform/device.h"
#include "sdk/force_update/force_update_config.h"
#include "sdk/force_update/popup_force_update.h"
#include "sdk/lifecycle/game_obj.h"
#include "sdk/util/text.h"
#include "sdk/vantor_main.h"

using namespace engine;

namespace sdk {
namespace {

std::optional<int> ParseInt(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be a number: "12a" and an empty part give none.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::vector<std::optional<int>> PartsOf(std::string_view version) {
    std::vector<std::optional<int>> parts;
    // With `<=` an empty last part counts too: "1.2." gives 1, 2 and none.
    for (std::size_t start = 0; start <= version.size();) {
        const std::size_t end = std::min(version.find('.', start), version.size());
        parts.push_back(ParseInt(Trim(version.substr(start, end - start))));
        start = end + 1;
    }
    return parts;
}

}  // namespace

void CorePopupForceUpdate::Init(const Template& popup) {
    VantorMain::OnInitComplete.Subscribe(VGameObj::Instance(), [popup] {
        Node& node = VGameObj::Instance().node();
        if (!node.Get<CorePopupForceUpdate>()) node.Add<CorePopupForceUpdate>(popup);
    });
}

int CorePopupForceUpdate::CompareVersion(std::string_view a, std::string_view b) {
    const auto first = PartsOf(a), second = PartsOf(b);
    // Parts are compared as numbers, so 1.10 is later than 1.9. Parts that only one side has are
    // not looked at: 1.2 and 1.2.5 give 0.
    for (std::size_t i = 0; i < std::min(first.size(), second.size()); ++i) {
        if (!first[i] || !second[i]) return -1;
        if (first[i] != second[i]) return first[i] > second[i] ? 1 : -1;
    }
    return 0;
}

Routine CorePopupForceUpdate::Check() {
    const auto config = VantorConfig::Instance<ForceUpdateConfig>();
    const std::string_view version = platform::Application::version();
    // For version 1.4, a minimum of 1.3 and a target of 1.5 only advise the update, and the popup
    // can be cancelled. A minimum of 1.5 requires it, whatever the target.
    const bool required = CompareVersion(config->v_core_popupUpdate_minVersion_android, version) > 0;
    const bool advised = CompareVersion(config->v_core_popupUpdate_targetVersion_android, version) > 0;
    if (!required && !advised) co_return;

    co_await NextFrame();
    const auto popup = _popup.Instantiate(scene::KeptRoot()).Get<VantorPopupForceUpdate>();
    required ? popup->ShowOkOnly() : popup->ShowOkCancel();
    popup->UpdateUI();
}

}  // namespace sdk
