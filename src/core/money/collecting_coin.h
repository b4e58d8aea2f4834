// Coins that burst out and fly to the money counter.
#pragma once

#include "framework/prelude.h"

namespace JobGame {

class CollectingCoin : public Component {
public:
    // Set by the scene. The two locations count by their local positions, as if they were in `_coinParent`.
    Ref<Node> _coinParent;
    Ref<Node> _spawnLocation;
    Ref<Node> _endPosition;
    Ref<Node> _coinLabel;
    float _duration = 0.6f;
    float _minX = 0, _maxX = 0, _minY = 0, _maxY = 0;

    /// Waits for the collection before it to launch its last coin, then clears that one's coins away.
    /// `onCoinCollected` runs exactly once: when the first coin has landed, or when the coins are cleared away.
    Task CollectCoins(int count, Action onCoinCollected);

private:
    void Reset();
    Tween SpawnCoin();
    Task Fly(Ref<Node> coin, int collection);
    void Arrive();

    std::vector<Ref<Node>> _coins;
    Tween _coinReactionTween;
    /// Empty once the first coin has landed.
    Action _onCoinCollected;
    int _collection = 0;
    bool _isCollecting = false;
};

}  // namespace JobGame
