// Our colliders as Box2D's shapes. For this folder only.
#pragma once

#include <box2d/box2d.h>

#include "engine/physics/collider.h"

namespace engine {

inline b2Vec2 ToBox2d(Vec2 v) {
    return {v.x, v.y};
}

inline Vec2 FromBox2d(b2Vec2 v) {
    return {v.x, v.y};
}

inline const b2Transform kUnmoved({0, 0}, b2Rot(0));

/// A piece of a collider, taken through a matrix.
class PlacedPiece {
public:
    PlacedPiece(const Collider::Piece& piece, const Affine& matrix);
    PlacedPiece(const PlacedPiece&) = delete;

    /// Null if the matrix shrinks it to nothing.
    const b2Shape* shape() const { return _shape; }

private:
    b2CircleShape _circle;
    b2PolygonShape _polygon;
    const b2Shape* _shape = nullptr;
};

/// Whether `test` holds for any of a collider's shapes in the world.
template <class Test>
bool AnyShape(const Collider& collider, Test test) {
    const Affine matrix = collider.worldMatrix();
    for (const Collider::Piece& piece : collider.pieces()) {
        if (const PlacedPiece placed(piece, matrix); placed.shape() && test(*placed.shape())) return true;
    }
    return false;
}

bool Overlap(const Collider& a, const Collider& b);

}  // namespace engine
