// Fades, and switches off, a node and all below it.
#pragma once

#include "engine/scene/node.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha() const { return _alpha; }
    void SetAlpha(float alpha);

    /// Without this, presses go through the group to what is behind it. The alpha has no say in that.
    bool blocksPresses() const { return _blocksPresses; }
    void SetBlocksPresses(bool blocks) { _blocksPresses = blocks; }

    /// Without this, the group's controls stop presses but do not answer them.
    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    void PrepareDraw(Painter& painter) override;
    std::unique_ptr<Component> Duplicate() const override { return std::make_unique<CanvasGroup>(*this); }

private:
    float _alpha = 1;
    bool _blocksPresses = true;
    bool _interactable = true;
};

}  // namespace engine
