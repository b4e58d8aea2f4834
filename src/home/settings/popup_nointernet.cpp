/*
 * Asks the network every frame whether it can be reached, and switches the popup's canvas group
 * only when the answer changes.
 */
#include "home/settings/popup_nointernet.h"

#include <utility>

#include "engine/ui/button.h"
#include "framework/frame_work_utility.h"
#include "platform/links.h"
#include "platform/network.h"

void PopupNointernet::Created() {
    btnOk->onClick.Subscribe(this, [] { platform::links().OpenSettings(platform::kWifiSettings); });
    // isShow starts as true, so this counts as a change and really hides the group.
    OnHide();
}

void PopupNointernet::Tick() {
    SetShown(!platform::network().reachable());
}

void PopupNointernet::SetShown(bool shown) {
    if (std::exchange(isShow, shown) != shown) FrameWorkUtility::SetActive(_canvasGroup, shown);
}
