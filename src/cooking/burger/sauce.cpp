/*
 * Replays the bottle's one-shot squeeze in a chosen skin and passes its completion on to a
 * subscriber.
 */
#include "cooking/burger/sauce.h"

#include "engine/base/console.h"
#include "engine/skeleton/skeleton.h"

namespace BurgerGame {

void Sauce::AddCallback(Action callback) {
    _sauceAnimation->onComplete.Subscribe(this, std::move(callback));
}

void Sauce::ChangeSkinByIndex(int skinIndex) {
    Skeleton& skeleton = *_sauceAnimation;
    if (skinIndex < 0 || skinIndex >= skeleton.skinCount()) {
        console::Warning("Skin index out of range: {}", skinIndex);
        return;
    }
    skeleton.SetSkin(skinIndex);
    // The setup pose brings in the new skin's attachments, and applying the animation puts the
    // current pose back on top.
    skeleton.SetToSetupPose();
    skeleton.ApplyAnimation();
    if (skeleton.animationName().empty()) return;
    skeleton.SetAnimation(skeleton.animationName(), false);
    skeleton.SetTrackTimeScale(1);
}

}  // namespace BurgerGame
