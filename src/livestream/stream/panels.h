// The small displays along the top of the stream.
#pragma once

#include "framework/prelude.h"

namespace Livestream {

/// The number of viewers, which wanders up and down.
class LivestreamPanel : public Component {
public:
    // Set by the scene.
    Ref<Text> _txtViewCount;

    void Initialized() {}
    void OnShow();
    void OnHide();

private:
    Routine Drift();
    void Show(int count);

    int _currentView = 0;
    Tween _viewTween;
};

class MiniAvatarPanel : public Component {
public:
    // Set by the scene.
    Ref<Image> _avatarImage;
    Ref<Text> _levelText;

    void Refresh();
    Sprite GetAvatarSprite() const;
};

/// The balance as a plain integer, written whenever it changes.
class MoneyPanel : public Component {
public:
    // Set by the scene.
    Ref<Text> _txtMoney;

    void Refresh();

    void Enabled() override;
    void Disabled() override;
};

}  // namespace Livestream
