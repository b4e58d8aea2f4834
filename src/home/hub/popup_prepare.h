// The moments before a run: the first viewers chat, one of them orders a dish, and the player sets off to make it.
#pragma once

#include "core/ui/view_base.h"
#include "livestream/chat/comment_handler.h"

class PopupPrepare : public PopupBase {
public:
    // Set by the scene.
    Ref<CommentHandler> _commentHandler;
    Ref<Button> _playButton;
    Ref<Image> _playButtonImage;
    Sprite _makeOffSprite;
    Sprite _makeOnSprite;

    void OnInit(UIManager& manager) override;
    void OnShow() override;

private:
    Task TakeOrder();
    void OfferToMake();
    void OnButtonPlayClicked();
};
