// The bottle and what it squeezes onto the burger. Skin 0 shows nothing; skin i + 1 is the strip's item i.
#pragma once

#include "core/pool/pool_element.h"

namespace BurgerGame {

class Sauce : public PoolElement {
public:
    /// Set by the scene, with the squeeze on its track and paused.
    Ref<Skeleton> _sauceAnimation;

    void SetActive(bool active) { node().SetActive(active); }
    /// Runs at the end of every squeeze.
    void AddCallback(Action callback);
    /// Squeezes again, from the beginning.
    void ChangeSkinByIndex(int skinIndex);
};

}  // namespace BurgerGame
