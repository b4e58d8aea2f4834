// A button at the side of the home screen, which slides out over the edge and back.
#pragma once

#include "framework/prelude.h"

namespace Home {
enum class Direction { Left, Right };
}

class BaseButton : public Component {
public:
    // Set by the scene.
    Ref<Node> Rect;
    Ref<Button> Btn;
    Home::Direction Direction = Home::Direction::Right;

    /// Where it stands now is where it is shown.
    virtual BaseButton& OnInit();
    virtual void AddListener(Action onClicked);
    virtual void OnShow();
    virtual void OnHide(float duration);
    virtual Tween MoveButton(Vec2 position, float duration, Ease ease);
    virtual void SetInteractable(bool interactable);

protected:
    Vec2 InitialPosition{0};
};
