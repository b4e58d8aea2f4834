#pragma once

#include "home/settings/popup_setting.h"
#include "scenes/common/interface.h"

namespace scenes {

/// Add it after the popups that it should cover. A screen opens it with `UiManager->ShowPopup<PopupSetting>()`.
PopupSetting& AddSettingsPopup(Interface& ui);

}  // namespace scenes
