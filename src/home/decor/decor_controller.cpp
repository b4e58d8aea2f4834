/*
 * Applies decor options to the scene and tells whether the player can afford a new one. Started
 * brings on the character and background, collects the changers, then replays each category's
 * saved option through OnOptionSelected, the same handler that the option panel's event calls.
 * That handler picks the changer whose kind equals the category's name.
 */
#include "home/decor/decor_controller.h"

#include <algorithm>

#include "core/flow/game_session.h"
#include "core/progress/profile_manager.h"
#include "core/save/data_user.h"
#include "core/services/service_locator.h"
#include "home/decor/data_decor.h"
#include "home/decor/option_panel.h"

namespace Decor {

DecorController& DecorController::Current() {
    return ServiceLocator::Global().Get<DecorController>();
}

void DecorController::Created() {
    ServiceLocator::Global().Register<DecorController>(*this);
}

void DecorController::Enabled() {
    OptionPanel::OnOptionSelected.Subscribe(this, &DecorController::OnOptionSelected);
}

void DecorController::Disabled() {
    OptionPanel::OnOptionSelected.Unsubscribe(this);
}

void DecorController::Started() {
    GameSession::Current().SetActiveCharacter(true);
    GameSession::Current().SetActiveBackground(true);
    _characterMotion = MotionStateMachine::OfMainCharacter();
    _characterMotion->ChangeState(_characterMotion->IdleState, true);
    // Must come before the saved options are set up: the handler searches this list, and would
    // dress nothing while it is empty.
    _itemChangers = scene::FindAll<IItemChanger>();
    SetupSavedOptions();
}

void DecorController::SetupSavedOptions() {
    for (int i = 0; i < DecorAsset::Current().GetCategoryAssetCount(); ++i) {
        OnOptionSelected(i, DataDecor::Current().GetSelectedItem(i));
    }
}

void DecorController::OnOptionSelected(int categoryIndex, int optionID) {
    const DecorAsset& catalogue = DecorAsset::Current();
    const std::string& kind = catalogue.GetCategoryAssetByIndex(categoryIndex).Name;
    const auto changer = std::ranges::find_if(_itemChangers, [&](const auto& each) { return each->Kind() == kind; });
    // A category whose name matches no changer is passed over.
    if (changer != _itemChangers.end()) (*changer)->ChangeItem(categoryIndex, optionID);
    // This runs for the saved options too, so the avatar is set at the start as well as on each
    // new choice.
    if (categoryIndex == kCharacterCategory) {
        ProfileManager::Current().SetAvatar(optionID, catalogue.GetAvatar(optionID));
    }
}

bool DecorController::CanAnyBuyOption(int categoryIndex) const {
    const CategoryAsset& category = DecorAsset::Current().GetCategoryAssetByIndex(categoryIndex);
    return std::ranges::any_of(category.OptionDatas, [categoryIndex](const OptionData& option) {
        // Looks at the price whatever the unlock type: with 100 coins, a locked option at 100
        // counts and one at 101 does not.
        return !DataDecor::Current().HasUnlockedItem(categoryIndex, option.ID) &&
               option.Price <= DataUser::Current().GetMoney();
    });
}

}  // namespace Decor
