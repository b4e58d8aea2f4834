/*
 * Switches between the popup's two groups of buttons, fills in its texts and answers its buttons.
 * `CorePopupForceUpdate::Check` calls one of the `Show` methods and then `UpdateUI`, which reads
 * the language table from the assets at each call.
 */
#include "sdk/force_update/popup_force_update.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/assets.h"
#include "platform/device.h"
#include "platform/links.h"
#include "sdk/force_update/force_update_config.h"

using namespace engine;

namespace sdk {
namespace {

// The member names are the JSON keys, since the macro below takes them as they stand, and an entry
// must have all four.
struct LocalizeInfo {
    std::string Language, Cancel, Update, Title;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LocalizeInfo, Language, Cancel, Update, Title)

std::vector<LocalizeInfo> LoadLanguageTable() {
    std::vector<LocalizeInfo> table;
    assets::ReadJson("data/sdk/VantorPopupForceUpdateLanguage.json", [&](const nlohmann::json& json) {
        assets::ReadEach(json, "localizeInfos", [&](const nlohmann::json& entry) { table.push_back(entry); });
    });
    return table;
}

}  // namespace

void VantorPopupForceUpdate::ShowOkOnly() {
    groupOkCancel->SetActive(false);
    groupOk->SetActive(true);
}

void VantorPopupForceUpdate::ShowOkCancel() {
    groupOkCancel->SetActive(true);
    groupOk->SetActive(false);
}

void VantorPopupForceUpdate::UpdateUI() {
    const std::vector<LocalizeInfo> table = LoadLanguageTable();
    // The language has to match an entry exactly, and the first match wins.
    const auto info = std::ranges::find(table, platform::device().language, &LocalizeInfo::Language);
    if (info == table.end()) return;
    textTitle->SetText(info->Title);
    textUpdate->SetText(info->Update);
    textUpdate1->SetText(info->Update);
    textCancel->SetText(info->Cancel);
}

void VantorPopupForceUpdate::ButtonUpdate() {
    const std::string given = VantorConfig::Instance<ForceUpdateConfig>()->v_core_popupUpdate_url_store_android;
    const std::string market = fmt::format("market://details?id={}", platform::Application::kIdentifier);
    // A configured address goes before the link to the market.
    platform::links().OpenUrl(given.empty() ? market : given);
}

void VantorPopupForceUpdate::ButtonCancel() {
    // Only hides the popup; its node is not removed.
    node().SetActive(false);
}

}  // namespace sdk
