// The two screens of the bubble-tea kitchen, and what only they have.
#pragma once

#include "cooking/pipeline/complete_screen.h"
#include "cooking/pipeline/in_game_screen.h"
#include "engine/locale/localized_string.h"

namespace BubbleTeaGame {

/// A step's hint: it pops in, and pulses until it is stopped.
class TextDescription : public Component {
public:
    // Set by the scene.
    Ref<Text> _txtDescription;
    Ref<Node> _rectTransform;

    /// An empty text hides it.
    void SetTextDescription(const LocalizedString& content);
    void StopAnim();

private:
    void StartAnim();

    bool _isAnimating = false;
};

class ShakeProgressBar : public Component {
public:
    // Set by the scene.
    Ref<Image> _progressValue;

    /// It is empty whenever it is shown.
    void SetActive(bool active);
    void SetProgressValue(float value);
};

class ScreenInGame : public Cooking::InGameScreen {
public:
    // Set by the scene.
    Ref<TextDescription> _txtDescription;
    Ref<BubbleTeaGame::ShakeProgressBar> _shakeProgressBar;
    Ref<Node> _shakeIcon;

    ScreenInGame() : InGameScreen("bubble_tea_game") {}

    BubbleTeaGame::ShakeProgressBar& ShakeProgressBar() const { return *_shakeProgressBar; }

    void OnInit(UIManager& manager) override;
    void OnShow() override;

    ScreenInGame& SetActiveButtonNextStep(bool isActive, Action onCompleted = {});
    ScreenInGame& SetInteractableButtonNext(bool interactable);
    ScreenInGame& SetDescription(const LocalizedString& content);
    ScreenInGame& StopDescription();
    ScreenInGame& SetActiveShakeIcon(bool active);

private:
    void NextStep() override;
};

class ScreenComplete : public Cooking::CompleteScreen {
public:
    /// Set by the scene. In the tutorial it stands in for Next, since the drink goes straight to the stream.
    Ref<Button> _btnStartLive;

    ScreenComplete() : CompleteScreen("bubble_tea_play") {}

    void OnInit(UIManager& manager) override;

private:
    void OfferWayOn() override;
    void Leave() override;
};

}  // namespace BubbleTeaGame
