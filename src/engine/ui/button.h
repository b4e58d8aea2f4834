// A rectangle that can be clicked. It never moves or scales its own node, so that the game is free to.
#pragma once

#include "engine/base/event.h"
#include "engine/ui/pointer.h"

namespace engine {

/// Something to press that can be switched off. It then still stops presses.
class Control : public PressArea, public PointerHandler {
public:
    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

private:
    bool _interactable = true;
};

class Button : public Control {
public:
    Event<> onClick;

    /// The child that holds the button's looks: it sinks under the finger.
    Ref<Node> face() const { return _face; }
    void SetFace(Ref<Node> face) { _face = face; }
    /// Whether it is drawn grey, with all below it, while it is not interactable. At first it is.
    void SetGreysOut(bool greysOut) { _greysOut = greysOut; }

    void PointerDown() override;
    void PointerUp() override { _held = false; }
    void PointerClicked() override;
    void PointerEntered() override { _under = true; }
    void PointerExited() override { _under = false; }

    void Disabled() override;
    void Arrange() override;
    void PrepareDraw(Painter& painter) override;
    std::unique_ptr<Component> Duplicate() const override { return std::make_unique<Button>(*this); }
    void Relink(const CloneMap& map) override;

private:
    void SetSunk(float sunk);

    Ref<Node> _face;
    bool _greysOut = true;
    /// A press that began while it was switched off is no click.
    bool _pressCounts = false;
    bool _held = false;
    bool _under = false;
    /// Goes to 1, and back, over a few frames.
    float _sunk = 0;
};

}  // namespace engine
