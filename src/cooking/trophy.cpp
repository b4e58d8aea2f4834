/*
 * Pops a finished dish in on the interface's layer and leaves it bobbing until it is withdrawn.
 * Each stage first kills the dish's running tweens, so that two stages never move it at once.
 */
#include "cooking/trophy.h"

#include "engine/tween/shortcuts.h"

namespace trophy {

void Present(Ref<Node> dish, Entrance entrance) {
    dish->SetLayerOfTree(kUiLayer);
    ShowComplete(dish, entrance).OnComplete([dish] { StartCompletedAnim(dish); });
}

void Withdraw(Ref<Node> dish) {
    dish->SetLayerOfTree(kDefaultLayer);
    tween::Kill(dish);
}

Tween ShowComplete(Ref<Node> dish, Entrance entrance) {
    tween::Kill(dish);
    dish->SetScale(0);
    // With the default entrance the dish waits 0.2 s, then grows for 0.8 s; the tilt is over in
    // the first 0.2 s of that.
    return Sequence(dish)
        .AppendInterval(entrance.pause)
        .Append(tween::Scale(dish, entrance.scale, 0.8f).SetEase(Ease::OutBack))
        .Join(tween::Rotate(dish, -15, 0.2f));
}

void StartCompletedAnim(Ref<Node> dish) {
    tween::Kill(dish);
    tween::MoveWorldY(dish, dish->worldPosition().y + 0.5f, 1).SetDelay(0.2f).SetLoops(Tween::kForever, LoopType::Yoyo);
}

}  // namespace trophy
