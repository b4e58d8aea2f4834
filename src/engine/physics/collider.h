// Shapes that can be bumped into, pressed and found. They are given in their node's own space and follow its
// position, rotation and scale. `SetEnabled` switches one on and off.
//
//     pearl.Add<Body>();
//     pearl.Add<CircleCollider>(0.16f);
//     mouth.Add<BoxCollider>(Vec2(1, 0.6f), Collider::Options{.trigger = true});
#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

struct ColliderOptions {
    Vec2 offset{0};
    /// A trigger stops nothing. It reports whatever collider overlaps it, with a body or without.
    bool trigger = false;
    float friction = 0.4f;
    float bounciness = 0;
    float density = 1;
};

class Collider : public Component {
public:
    using Options = ColliderOptions;

    /// A convex part of a shape: a polygon, or a circle about its only point.
    struct Piece {
        std::vector<Vec2> points;
        float radius = 0;
    };

    const Options& options() const { return _options; }
    bool trigger() const { return _options.trigger; }
    std::span<const Piece> pieces() const { return _pieces; }
    /// From the space of the pieces to the world.
    Affine worldMatrix() const;

    bool Contains(Vec2 worldPoint) const;
    /// A world point that is inside.
    Vec2 InnerPoint() const;

    void Enabled() override;
    void Disabled() override;

protected:
    Collider(std::vector<Piece> pieces, const Options& options) : _pieces(std::move(pieces)), _options(options) {}

private:
    std::vector<Piece> _pieces;
    Options _options;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec2 size, const Options& options = {});

    /// In the node's space.
    Rect rect() const { return Rect::Around(options().offset, _size); }
    std::unique_ptr<Component> Duplicate() const override { return std::make_unique<BoxCollider>(*this); }

private:
    Vec2 _size;
};

class CircleCollider final : public Collider {
public:
    explicit CircleCollider(float radius, const Options& options = {});

    std::unique_ptr<Component> Duplicate() const override { return std::make_unique<CircleCollider>(*this); }
};

class PolygonCollider final : public Collider {
public:
    /// The convex hull of three to eight points.
    explicit PolygonCollider(std::vector<Vec2> points, const Options& options = {});

    std::unique_ptr<Component> Duplicate() const override { return std::make_unique<PolygonCollider>(*this); }
};

/// A wall along a line of points, with round joints: the inside of a cup is not part of it.
class PolylineCollider final : public Collider {
public:
    PolylineCollider(const std::vector<Vec2>& points, float thickness, const Options& options = {});

    std::unique_ptr<Component> Duplicate() const override { return std::make_unique<PolylineCollider>(*this); }
};

}  // namespace engine
