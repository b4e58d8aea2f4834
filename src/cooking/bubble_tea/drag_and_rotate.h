// Lets a finger tilt the drink that holds this cup from side to side, and counts the full swings.
#pragma once

#include "framework/prelude.h"

namespace BubbleTeaGame {

class DragAndRotate : public Component {
public:
    /// With the swings counted so far, to both sides.
    static inline Event<int> OnRotationCountChanged;

    void SetActiveRotate(bool active) { _canRotate = active; }

    void Tick() override;

private:
    struct Side {
        /// The finger is at this side's limit and has been counted there.
        bool reached = false;
        int count = 0;
    };

    void HandleStartRotate();
    void HandleRotating();
    void HandleEndRotate();
    void TiltTo(float degrees, float duration);
    void CountSwing(Side& side, Side& opposite, int most, std::string_view name);

    Vec2 _initialMousePosition{0};
    bool _canRotate = false;
    bool _isRotating = false;
    Side _left;
    Side _right;
};

}  // namespace BubbleTeaGame
