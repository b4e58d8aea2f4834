/*
 * Spawns a burst of coins, waits for the bursts to end and sends the coins one by one to the
 * counter. A flag makes collections take turns until the last coin is launched, and a running
 * number tells late coins which collection they belong to.
 */
#include "core/money/collecting_coin.h"

#include <utility>

#include "core/pool/pool_manager.h"
#include "engine/base/random.h"
#include "engine/tween/shortcuts.h"

namespace JobGame {

Task CollectingCoin::CollectCoins(int count, Action onCoinCollected) {
    co_await Until([this] { return !_isCollecting; });
    _isCollecting = true;
    // Runs the previous collection's callback if it is still waiting, so it must come before the
    // new one is stored.
    Reset();
    _onCoinCollected = std::move(onCoinCollected);

    std::vector<Tween> bursts;
    for (int i = 0; i < count; ++i) {
        bursts.push_back(SpawnCoin());
        co_await Seconds(0.01);
    }
    for (const Tween& burst : bursts) co_await burst;

    for (int i = count - 1; i >= 0; --i) {
        Fly(_coins[i], _collection);
        co_await Seconds(0.05);
    }
    // With no coins nothing will land, so the callback runs here.
    if (count <= 0) Arrive();
    _isCollecting = false;
}

void CollectingCoin::Reset() {
    for (const Ref<Node>& coin : _coins) {
        if (coin) coin->Destroy();
    }
    _coins.clear();
    ++_collection;
    Arrive();
}

Tween CollectingCoin::SpawnCoin() {
    const Ref<Node> coin = PoolManager::Instance().SpawnObject(PoolType::Coin, Vec2(0), 0, *_coinParent);
    const Vec2 offset{Random::Float(_minX, _maxX), Random::Float(_minY, _maxY)};
    coin->SetScale(1).SetLocalPosition(_spawnLocation->localPosition() + offset);
    _coins.push_back(coin);
    return tween::PunchPosition(coin, {0, 30}, Random::Float(0, 1)).SetEase(Ease::InOutElastic);
}

Task CollectingCoin::Fly(Ref<Node> coin, int collection) {
    co_await tween::MoveLocal(coin, _endPosition->localPosition(), _duration).SetEase(Ease::InBack);
    if (coin) coin->Destroy();
    // One punch of the label at a time: a coin that lands during it goes straight on.
    if (!_coinReactionTween.active()) {
        _coinReactionTween = tween::PunchScale(_coinLabel, 0.5f, 0.1f).SetEase(Ease::InOutElastic);
        co_await _coinReactionTween;
    }
    // A coin from a collection since cleared away must not set off the callback of the newer one.
    if (collection == _collection) Arrive();
}

void CollectingCoin::Arrive() {
    Run(std::exchange(_onCoinCollected, nullptr));
}

}  // namespace JobGame
