/*
 * Celebrates the level that the profile holds and lists what that level unlocks. OnHide puts the
 * parts in their starting state and is also called from OnInit, so Celebrate can pop up the avatar
 * from nothing. The icons then come in one at a time, and the closing text waits for the last of
 * them.
 */
#include "livestream/reward/popup_level_up.h"

#include "cooking/catalogue/item_asset.h"
#include "core/flow/scene_loader.h"
#include "core/pool/pool_manager.h"
#include "core/progress/profile_manager.h"
#include "core/save/data_manager.h"
#include "core/ui/feedback.h"
#include "core/ui/motion.h"
#include "engine/particles/particles.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_manager.h"
#include "framework/extensions/tranform_extension.h"
#include "home/decor/decor_asset.h"

namespace Livestream {
namespace {

std::vector<Sprite> IconsUnlockedAt(int level) {
    std::vector<Sprite> icons;
    const DataManager& data = DataManager::Instance();
    // Both catalogues go through one loop by way of a BubbleTeaAsset pointer, so BurgerAsset has
    // to derive from that type.
    const BubbleTeaAsset* catalogues[]{data.GetAsset<BurgerGame::BurgerAsset>(), data.GetAsset<BubbleTeaAsset>()};
    for (const BubbleTeaAsset* catalogue : catalogues) {
        for (const auto& list : catalogue->ItemAssets) {
            for (const BaseItemData& row : list->DataList) {
                // The level must match exactly: at level 5 a row with LevelCost 5 is listed, while
                // one with 4 is left out, as are rows unlocked by other means.
                if (row.UnlockType == EUnlockType::Level && row.LevelCost == level) icons.push_back(row.Icon);
            }
        }
    }
    return icons;
}

}  // namespace

// Returns the element itself, so that icon and effect can be chained onto a fresh spawn.
ItemGift& ItemGift::SetIcon(Sprite icon) {
    _icon->SetSprite(std::move(icon));
    return *this;
}

ItemGift& ItemGift::StartShowEffect() {
    motion::Jiggle(node());
    return *this;
}

void PopupLevelUp::OnInit(UIManager& manager) {
    PopupBase::OnInit(manager);
    _btnClose->onClick.Subscribe(this, &PopupLevelUp::OnButtonCloseClicked);
    OnHide();
}

void PopupLevelUp::OnHide() {
    PopupBase::OnHide();
    _avatarBox->SetScale(0);
    _textBlank->SetActive(false);
    _confetti->Stop();
    _confetti->node().SetActive(false);
}

Task PopupLevelUp::Celebrate() {
    PopupBase::OnShow();
    AudioManager::Instance().PlaySound(ESound::reward);
    const Profile::UserProfile& user = ProfileManager::Current().User;
    Setup(Decor::DecorAsset::Current().GetAvatar(user.AvatarId), user.Level);
    motion::PopUp(_avatarBox);
    _confetti->node().SetActive(true);
    _confetti->Play();
    co_await ShowItemUnlocked(user.Level);
    _textBlank->SetActive(true);
}

void PopupLevelUp::Setup(Sprite avatar, int level) {
    _avatar->SetSprite(std::move(avatar));
    _level->SetText(fmt::format("Lv.{}", level));
}

Task PopupLevelUp::ShowItemUnlocked(int level) {
    // Clears the icons of an earlier showing, which would otherwise stand in front of the new
    // ones.
    Framework::TranformExtension::DestroyAllChildren(*_container);
    // The vector lives in the coroutine's frame for the whole loop, so icon stays valid across the
    // waits. Four icons take about 0.8 seconds; with none the loop is skipped and the closing text
    // follows at once.
    for (const Sprite& icon : IconsUnlockedAt(level)) {
        PoolManager::Instance().Spawn<ItemGift>(PoolType::ItemGift, _container).SetIcon(icon).StartShowEffect();
        co_await Seconds(0.2);
    }
}

void PopupLevelUp::OnButtonCloseClicked() {
    feedback::Click();
    SceneLoader::Current().FadeIn(GameConfig::HomeScene);
}

}  // namespace Livestream
