// The pizza's layers and the mask through which they show. In the kitchen there is one, and it shows whole; on stream
// it is copied, and each copy shows one slice.
#pragma once

#include "framework/prelude.h"

namespace Pizza {

class PizzaPiece : public Component {
public:
    // Set by the scene. The raw dough lies over the baked one.
    Ref<SpriteRenderer> _doughNormal;
    Ref<SpriteRenderer> _doughCooked;
    Ref<SpriteRenderer> _sauceDone;
    Ref<SpriteRenderer> _cutLine1;
    Ref<SpriteRenderer> _cutLine2;
    Ref<SpriteMask> _mask;
    /// The outline of a slice's two straight sides.
    Ref<Node> _edges;

    void SetActiveDoughNormal(bool active);
    void SetActiveDoughCooked(bool active);
    void SetActiveCutLines(bool active);
    PizzaPiece& SetMask(Sprite sprite, Vec2 position);
    void SetSauce(Sprite sprite);

    /// The raw dough fades away.
    void Cooked(float duration);
    void ShowCutLine1(float duration);
    void ShowCutLine2(float duration);

    /// Of the slice, in the piece's own space, whose origin is the slice's tip.
    Vec2 middle() const;

    void Created() override { SetActiveCutLines(false); }
    std::unique_ptr<Component> Duplicate() const override { return std::make_unique<PizzaPiece>(*this); }
    void Relink(const CloneMap& map) override;
};

}  // namespace Pizza
