#include "engine/physics/shapes.h"

#include <algorithm>

namespace engine {
namespace {

/// Below this the solver's sums break down.
constexpr float kSmallestArea = 1e-5f;

}  // namespace

PlacedPiece::PlacedPiece(const Collider::Piece& piece, const Affine& matrix) {
    if (piece.points.size() == 1) {
        if (piece.radius * piece.radius * std::abs(matrix.determinant()) < kSmallestArea) return;
        _circle.m_p = ToBox2d(matrix * piece.points.front());
        _circle.m_radius = piece.radius * std::max(glm::length(matrix.x), glm::length(matrix.y));
        _shape = &_circle;
        return;
    }

    // Filled in by hand: the points are a hull already, and `Set` would weld those of a thing that is popping in.
    const int count = _polygon.m_count = static_cast<int>(piece.points.size());
    b2Vec2* corners = _polygon.m_vertices;
    std::ranges::transform(piece.points, corners, [&](Vec2 point) { return ToBox2d(matrix * point); });
    if (matrix.determinant() < 0) std::reverse(corners, corners + count);
    float area = 0;
    for (int i = 0; i < count; ++i) {
        const b2Vec2 edge = corners[(i + 1) % count] - corners[i];
        area += b2Cross(corners[i] - corners[0], edge) / 2;
        _polygon.m_normals[i] = b2Cross(edge, 1.f);
        _polygon.m_normals[i].Normalize();
        _polygon.m_centroid += 1.f / static_cast<float>(count) * corners[i];
    }
    if (area >= kSmallestArea) _shape = &_polygon;
}

bool Overlap(const Collider& a, const Collider& b) {
    return AnyShape(a, [&](const b2Shape& first) {
        return AnyShape(
            b, [&](const b2Shape& second) { return b2TestOverlap(&first, 0, &second, 0, kUnmoved, kUnmoved); });
    });
}

}  // namespace engine
