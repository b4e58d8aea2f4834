// What the viewers add to the picture: their number, their chat and their emojis. They arrive a second after it opens.
#pragma once

#include "core/ui/view_base.h"
#include "livestream/chat/comment_handler.h"
#include "livestream/stream/panels.h"

namespace Livestream {

class LivestreamScreen : public ScreenBase {
public:
    // Set by the scene.
    Ref<LivestreamPanel> _livestreamPanel;
    Ref<MiniAvatarPanel> _avatarPanel;
    Ref<::CommentHandler> _commentHandler;
    Ref<Particles> _emojiFx;
    Ref<Button> _btnSettings;
    /// In the first stream it stands over the extra dish, and keeps the finger from it.
    Ref<Button> _btnAds;

    MiniAvatarPanel& AvatarPanel() const { return *_avatarPanel; }
    ::CommentHandler& CommentHandler() const { return *_commentHandler; }

    void SetActiveButtonAds(bool active);

    void OnInit(UIManager& manager) override;
    void OnShow() override { GoOnAir(); }
    void OnHide() override;

private:
    Task GoOnAir();
    void OnButtonSettingsClicked();
    void OnButtonAdsClicked();
};

}  // namespace Livestream
