// Celebrates a new level and shows, one by one, the ingredients that it unlocks. Its only way out is home.
#pragma once

#include "core/pool/pool_element.h"
#include "core/ui/view_base.h"

namespace Livestream {

/// One unlocked ingredient.
class ItemGift : public PoolElement {
public:
    // Set by the scene.
    Ref<Image> _icon;

    ItemGift& SetIcon(Sprite icon);
    ItemGift& StartShowEffect();
};

class PopupLevelUp : public PopupBase {
public:
    // Set by the scene.
    Ref<Button> _btnClose;
    Ref<Node> _avatarBox;
    /// Comes when the list is complete.
    Ref<Node> _textBlank;
    Ref<Image> _avatar;
    Ref<Text> _level;
    Ref<Particles> _confetti;
    Ref<Node> _container;

    void OnInit(UIManager& manager) override;
    void OnShow() override { Celebrate(); }
    void OnHide() override;

private:
    Task Celebrate();
    void Setup(Sprite avatar, int level);
    Task ShowItemUnlocked(int level);
    void OnButtonCloseClicked();
};

}  // namespace Livestream
