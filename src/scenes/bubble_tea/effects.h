// Decoration that follows what happens to the drink. No rule depends on any of it.
#pragma once

#include "cooking/bubble_tea/bubble_tea_cup.h"
#include "engine/particles/particles.h"
#include "engine/render/sprite_renderer.h"

namespace scenes::tea {

/// On the stream: lets it run down from the spout, and splash wherever the surface has risen to.
class Pour : public Component {
public:
    Pour(BubbleTeaGame::BubbleTeaCup& drink, SpriteRenderer& stream, SpriteRenderer& splash)
        : _drink(drink), _stream(stream), _splash(splash) {}

    void Enabled() override;
    void Animate() override;

private:
    Ref<BubbleTeaGame::BubbleTeaCup> _drink;
    Ref<SpriteRenderer> _stream;
    Ref<SpriteRenderer> _splash;
    float _age = 0;
};

/// On a cup's liquid: throws up drops of the tea when something falls in.
class Plop : public Component {
public:
    Plop(SpriteRenderer& tea, Particles& drops) : _tea(tea), _drops(drops) {}

    void TriggerEntered(Collider& other) override;

private:
    Ref<SpriteRenderer> _tea;
    Ref<Particles> _drops;
};

/// On a node at the cup's base: as the tea is drunk, what is in the node melts away, and no pearl is left in the air.
class Ebb : public Component {
public:
    explicit Ebb(BubbleTeaGame::BubbleTeaCup& drink) : _drink(drink) {}

    void Animate() override;

private:
    Ref<BubbleTeaGame::BubbleTeaCup> _drink;
};

/// On the shadow on the counter: keeps it under the cup as that slides.
class UnderCup : public Component {
public:
    explicit UnderCup(BubbleTeaGame::BubbleTeaCup& drink) : _drink(drink) {}

    void Animate() override;

private:
    Ref<BubbleTeaGame::BubbleTeaCup> _drink;
};

}  // namespace scenes::tea
