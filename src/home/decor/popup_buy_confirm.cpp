/*
 * Remembers the cell on offer and, when the player confirms, hands it to the option panel, which
 * does the charging and unlocking.
 */
#include "home/decor/popup_buy_confirm.h"

#include "core/progress/daily_mission_manager.h"
#include "core/ui/feedback.h"
#include "core/ui/ui_manager.h"
#include "framework/audio/audio_manager.h"
#include "home/decor/decor_panel.h"
#include "home/hub/home_screen.h"

namespace Decor {

void PopupBuyConfirm::Setup(const Sprite& icon, int price, OptionItem& optionItem) {
    ShowOffer(icon, price);
    _currentOptionItem = optionItem;
}

void PopupBuyConfirm::OnButtonBuyClicked() {
    // Without a cell from Setup there is nothing to buy, and the popup stays open.
    if (!_currentOptionItem) return;
    feedback::FirmTap();
    OnHide();
    BuyItem();
}

void PopupBuyConfirm::BuyItem() {
    AudioManager::Instance().PlaySound(ESound::buying);
    DailyMissionManager::Current().ProgressMission(DailyMission::kBuyWithMoney);
    // The panel reads the ID from the cell and the category from its own selection at this moment,
    // so both must still be those of the offer.
    UiManager->GetScreen<HomeScreen>()->DecorPanel().OptionPanel().UnlockOptionItem(*_currentOptionItem);
}

}  // namespace Decor
