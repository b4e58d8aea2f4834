/*
 * Builds the no-network dialog on a canvas of its own at order 3000, in front of popups at 1000
 * and flying coins at 2000, and hands its parts to `PopupNointernet`.
 */
#include "scenes/common/offline_notice.h"

#include "home/settings/popup_nointernet.h"
#include "scenes/common/orders.h"
#include "scenes/widgets/widgets.h"

namespace scenes {

void BuildOfflineNotice(Node& root) {
    auto [page, panel, close, title] = widgets::Dialog(AddCanvas(root, "Notices", order::kNotices), "PopupNointernet",
                                                       {.title = "offline.title", .size = {840, 900}, .close = ""});
    widgets::Picture(panel, "picture", {.sprite = "ui/wifi_off", .at = {0, 190}, .size = {310, 262}});
    widgets::Label(panel, "message",
                   {.text = "offline.message", .at = {0, -70}, .size = {700, 210}, .font = 46, .weight = Weight::Bold});

    auto& notice = page.Add<PopupNointernet>();
    // The dialog's page already carries a group, so it is fetched here and not added.
    notice._canvasGroup = page.Get<CanvasGroup>();
    notice.btnOk = widgets::Action(panel, "btnOk", {.label = "common.ok", .at = {0, -295}});
}

}  // namespace scenes
