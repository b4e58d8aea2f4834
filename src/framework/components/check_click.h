#pragma once

#include "engine/ui/pointer.h"
#include "framework/prelude.h"

/// For finding out where presses go: logs each one on its node, and whether it also lands on the node's collider.
class CheckClick : public Component, public PointerHandler {
public:
    void PointerDown() override;
    void ColliderPressed() override { PointerDown(); }
};
