// The popups that reward a stream. The restaurant ends with the last two as well.
#pragma once

#include "livestream/reward/completed_popup.h"
#include "scenes/common/interface.h"

namespace scenes {

void AddGiftPopup(Interface& ui);

void BuildCompletedPopup(Livestream::CompletedPopup& popup, Interface& ui);

template <std::derived_from<Livestream::CompletedPopup> Popup>
Popup& AddCompletedPopup(Interface& ui, std::string name) {
    auto& popup = ui.AddPopup<Popup>(std::move(name));
    BuildCompletedPopup(popup, ui);
    return popup;
}

/// Add it after the completed popup, which it covers.
void AddLevelUpPopup(Interface& ui);
/// A cell of its list.
Template ItemGiftTemplate();

}  // namespace scenes
