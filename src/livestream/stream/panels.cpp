/*
 * Fills the stream's displays from the manager, the profile and the saved balance. The viewer
 * count takes its start from LivestreamGameManager and then drifts on its own, without writing
 * back; the money display follows an event for as long as it is enabled.
 */
#include "livestream/stream/panels.h"

#include <algorithm>

#include "core/money/money_manager.h"
#include "core/progress/profile_manager.h"
#include "core/save/data_user.h"
#include "engine/base/random.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/decor/decor_asset.h"
#include "livestream/stream/livestream_game_manager.h"

namespace Livestream {

void LivestreamPanel::OnShow() {
    _currentView = LivestreamGameManager::Of(*this).SetRandomView();
    Show(_currentView);
    Drift();
}

void LivestreamPanel::OnHide() {
    // Drift has no end of its own, so both it and the count still running must be stopped here.
    _viewTween.Kill();
    StopAllRoutines();
}

Routine LivestreamPanel::Drift() {
    for (;;) {
        co_await Seconds(Random::Float(1, 2));
        const int before = _currentView;
        // The count cannot fall below zero: from 300, a draw of -500 gives -200, which becomes 0.
        _currentView = std::max(0, before + Random::Int(-500, 500));
        // The last count is stopped first, so that two tweens do not write different numbers to
        // the same text.
        _viewTween.Kill();
        _viewTween = tween::Count(this, before, _currentView, 1, [this](int count) { Show(count); });
    }
}

void LivestreamPanel::Show(int count) {
    _txtViewCount->SetText(std::to_string(count));
}

void MiniAvatarPanel::Refresh() {
    const Profile::UserProfile& user = ProfileManager::Current().User;
    _avatarImage->SetSprite(Decor::DecorAsset::Current().GetAvatar(user.AvatarId));
    _levelText->SetText(fmt::format("Lv.{}", user.Level));
}

Sprite MiniAvatarPanel::GetAvatarSprite() const {
    return _avatarImage->sprite();
}

void MoneyPanel::Refresh() {
    _txtMoney->SetText(std::to_string(DataUser::Current().GetMoney()));
}

void MoneyPanel::Enabled() {
    MoneyManager::OnMoneyChanged.Subscribe(this, &MoneyPanel::Refresh);
}

void MoneyPanel::Disabled() {
    MoneyManager::OnMoneyChanged.Unsubscribe(this);
}

}  // namespace Livestream
