/*
 * Keeps the balance, saves it on every change and counts the display towards it. Rewards wait in a
 * list of unpaid amounts until their coins land, and are credited early if the game pauses, quits
 * or leaves the scene.
 */
#include "core/money/money_manager.h"

#include <utility>

#include "core/save/data_user.h"
#include "core/ui/ui_manager.h"
#include "engine/locale/locales.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_manager.h"
#include "framework/count.h"
#include "framework/frame_work_utility.h"

void MoneyManager::Created() {
    _money = DataUser::Current().GetMoney();
    ShowMoney(_money);
    _defaultParent = node().parent();
}

void MoneyManager::OnShow() {
    FrameWorkUtility::SetActive(_canvasGroup, true);
}

void MoneyManager::OnHide() {
    FrameWorkUtility::SetActive(_canvasGroup, false);
}

void MoneyManager::ShowMoney(int amount) {
    _shownMoney = amount;
    _shownLocale = Locales::currentIndex();
    _moneyText->SetText(Locales::Number(amount));
}

void MoneyManager::Tick() {
    if (_shownLocale != Locales::currentIndex()) ShowMoney(_shownMoney);  // Digits are grouped by language.
}

void MoneyManager::UpdateMoney(int change) {
    const int before = std::exchange(_money, Framework::AddToCount(_money, change));
    // Only the display takes a second; the balance is already final. Spending 500 out of 300
    // counts down from 300 to 0.
    tween::Count(this, before, _money, 1, [this](int amount) { ShowMoney(amount); });
    DataUser::Current().UpdateMoney(_money);
    OnMoneyChanged.Raise();
}

void MoneyManager::CollectMoney(int amount, int coins, Action onCompleted) {
    node().SetParent(UIManager::Instance().node());
    // A list keeps this iterator valid while other collections are added or erased, so the
    // callback can hold on to it.
    const auto unpaid = _unpaid.insert(_unpaid.end(), amount);
    _collectingCoin->CollectCoins(coins, [this, unpaid, onCompleted = std::move(onCompleted)] {
        AudioManager::Instance().PlaySound(ESound::collect_dollar);
        Credit(*unpaid);
        _unpaid.erase(unpaid);
        tween::DelayedCall(this, 1, [this] { node().SetParent(*_defaultParent); });
        Run(onCompleted);
    });
}

void MoneyManager::Credit(int& unpaid) {
    // Set to 0 as it is paid. If a pause has already credited 500, the coin that lands later finds
    // 0 and adds nothing, but still removes the entry.
    if (unpaid != 0) UpdateMoney(std::exchange(unpaid, 0));
}

void MoneyManager::CreditAll() {
    for (int& unpaid : _unpaid) Credit(unpaid);
}

void MoneyManager::AppPaused(bool paused) {
    if (paused) CreditAll();
}

void MoneyManager::AppQuit() {
    CreditAll();
    MonoSingleton::AppQuit();
}
