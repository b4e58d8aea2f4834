/*
 * Shows a toast that rises 100 units in a second and then hides itself.
 */
#include "home/hub/popup_unlock_at.h"

#include "engine/tween/shortcuts.h"
#include "engine/ui/text.h"

void PopupUnlockAt::OnInit(UIManager& manager) {
    PopupBase::OnInit(manager);
    _initialPos = _panel->localPosition();
}

void PopupUnlockAt::OnShow() {
    // The last showing left the panel higher, so without this the toast would start there.
    _panel->SetLocalPosition(_initialPos);
    PopupBase::OnShow();
    tween::Kill(_panel);
    tween::MoveLocalY(_panel, _initialPos.y + 100, 1).OnComplete([this] { OnHide(); });
}

void PopupUnlockAt::SetUnlockLevelText(int level) {
    _label->SetArguments(level);
}
