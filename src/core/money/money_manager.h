// A scene's money counter, and the only way in which the balance changes. Every change is saved at once.
#pragma once

#include <list>

#include "core/money/collecting_coin.h"
#include "core/services/mono_singleton.h"

class MoneyManager : public MonoSingleton<MoneyManager> {
public:
    static constexpr int kRewardCoins = 10;

    static inline Event<> OnMoneyChanged;

    // Set by the scene.
    Ref<CanvasGroup> _canvasGroup;
    Ref<Text> _moneyText;
    Ref<JobGame::CollectingCoin> _collectingCoin;

    void OnShow();
    void OnHide();

    /// For spending. The balance stops at 0 and at the largest int.
    void UpdateMoney(int change);

    /// For rewards. The amount is credited exactly once: when the first coin lands, or at once if the game pauses,
    /// quits or leaves the scene before that. `onCompleted` runs when the coin lands.
    void CollectMoney(int amount, int coins = kRewardCoins, Action onCompleted = {});

    void Created() override;
    void Tick() override;
    void AppPaused(bool paused) override;
    void AppQuit() override;
    void Destroyed() override { CreditAll(); }

private:
    void ShowMoney(int amount);
    void Credit(int& unpaid);
    void CreditAll();

    int _money = 0;
    int _shownMoney = 0;
    int _shownLocale = 0;
    Ref<Node> _defaultParent;
    /// For each collection under way, what it still owes.
    std::list<int> _unpaid;
};
