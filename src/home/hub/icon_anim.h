// The skeleton on a home button: it idles at first, and does its trick every few seconds.
#pragma once

#include "framework/prelude.h"

// clang-format off
/// A key's name is the name of its animation.
enum class EIconAnim {
    bonus, bonus2, daily, daily2, decor, decor2, decor3, job, job2, restaurant, restaurant2, spin, spin2,
    start_live, start_live2,
};
// clang-format on

class IconAnim : public Component {
public:
    // Set by the scene.
    EIconAnim _defaultAnim = EIconAnim::bonus;
    EIconAnim _animPlay = EIconAnim::bonus;
    /// Below this level it only idles.
    int _levelToPlay = 0;

    bool CanPlay() const;
    void SetCanPlay(bool canPlay) { _canPlay = canPlay; }

    void Created() override;
    void Started() override;
    void Tick() override;

private:
    void Play(EIconAnim animation, bool loop);

    Ref<Skeleton> _iconAnimator;
    bool _canPlay = true;
    float _countdown = 0;
    float _duration = 0;
};
