// The small pieces of the job's screen and popups. The tweens that they return are for their owner's sequences.
#pragma once

#include <string_view>

#include "framework/prelude.h"

namespace JobGame {

/// Kills the node's tweens, and scales it from whatever size it has by then.
Tween Rescale(Ref<Node> node, float scale, float duration, Ease ease = Ease::OutQuad);
/// Activates the node at once, and scales it to 1.
Tween ScaleIn(Ref<Node> node, float duration, Ease ease = Ease::OutQuad);
/// Scales it to 0, and then deactivates it.
Tween ScaleOut(Ref<Node> node, float duration, Ease ease = Ease::OutQuad);

class RoundText : public Component {
public:
    // Set by the scene.
    Ref<Text> _txtRound;

    void OnShow() { node().SetActive(true); }
    void OnHide() { node().SetActive(false); }
    /// Counted from 1.
    void SetRoundText(int round);
};

/// "Ready", then "Go".
class TextStart : public Component {
public:
    // Set by the scene.
    Ref<Node> _ready;
    Ref<Node> _go;

    void SetDefault();
    Sequence StartText();
};

class TimeProgressBar : public Component {
public:
    // Set by the scene.
    Ref<Image> _progressValue;

    Tween OnShow();
    Tween OnHide();
    void StartTimeCountDown(float duration, Action onTimeOut);
    void StopTimeCountDown();
    void SetProgressValue(float fill);
};

/// A text that scales in and out.
class TextAnim : public Component {
public:
    // Set by the scene.
    Ref<Text> _text;
    float _duration = 0;
    Ease _easeShow = Ease::OutQuad;
    Ease _easeHide = Ease::OutQuad;

    TextAnim& OnInit();
    Tween OnShow() { return ScaleIn(node(), _duration, _easeShow); }
    Tween OnHide() { return ScaleOut(node(), _duration, _easeHide); }
    TextAnim& SetText(std::string_view text);
};

}  // namespace JobGame
