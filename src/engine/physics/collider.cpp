/*
 * Turns boxes, circles, polygons and polylines into convex pieces once, on construction. Questions
 * about a point take the pieces through the node's present world matrix, so the answers do not
 * wait for a step of the simulation. While enabled, a collider is entered in the current physics
 * world.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "engine/physics/world.h"

namespace engine {
namespace {

Collider::Piece Bar(Vec2 from, Vec2 to, float thickness) {
    // The ends must differ, as a line of no length cannot be normalized; `Wall` skips such pairs.
    // From (0, 0) to (2, 0) with thickness 1, `left` is (0, 0.5) and the corners run anticlockwise
    // from (0, -0.5).
    const Vec2 along = glm::normalize(to - from);
    const Vec2 left = Vec2(-along.y, along.x) * thickness / 2.f;
    return {{from - left, to - left, to + left, from + left}};
}

Collider::Piece Box(Vec2 size) {
    // With one negative side, the corners would otherwise run clockwise.
    const Vec2 half = glm::abs(size) / 2.f;
    return {{-half, {half.x, -half.y}, half, {-half.x, half.y}}};
}

Collider::Piece Hull(std::vector<Vec2> points) {
    if (points.size() < 3 || points.size() > b2_maxPolygonVertices) {
        throw std::invalid_argument("A polygon collider takes three to eight points");
    }
    std::array<b2Vec2, b2_maxPolygonVertices> corners;
    std::ranges::transform(points, corners.begin(), ToBox2d);
    b2PolygonShape hull;
    hull.Set(corners.data(), static_cast<int>(points.size()));
    // Points within the hull are dropped: a square with a fifth point in its middle keeps four
    // corners.
    points.resize(hull.m_count);
    std::transform(hull.m_vertices, hull.m_vertices + hull.m_count, points.begin(), FromBox2d);
    return {std::move(points)};
}

std::vector<Collider::Piece> Wall(const std::vector<Vec2>& points, float thickness) {
    if (points.size() < 2) throw std::invalid_argument("A polyline collider takes two points or more");
    std::vector<Collider::Piece> pieces;
    for (std::size_t i = 0; i < points.size(); ++i) {
        pieces.push_back({{points[i]}, thickness / 2});
        if (i > 0 && points[i] != points[i - 1]) pieces.push_back(Bar(points[i - 1], points[i], thickness));
    }
    return pieces;
}

}  // namespace

Affine Collider::worldMatrix() const {
    return node().worldMatrix() * Affine::From(_options.offset);
}

bool Collider::Contains(Vec2 worldPoint) const {
    return AnyShape(*this, [&](const b2Shape& shape) { return shape.TestPoint(kUnmoved, ToBox2d(worldPoint)); });
}

Vec2 Collider::InnerPoint() const {
    // A piece is convex, so the mean of its corners lies inside. For a circle that is its centre.
    const auto& points = _pieces.front().points;
    return worldMatrix() * (std::accumulate(points.begin(), points.end(), Vec2(0)) / static_cast<float>(points.size()));
}

void Collider::Enabled() {
    PhysicsWorld::Current().Add(*this);
}

void Collider::Disabled() {
    PhysicsWorld::Current().Remove(*this);
}

BoxCollider::BoxCollider(Vec2 size, const Options& options) : Collider({Box(size)}, options), _size(size) {}

CircleCollider::CircleCollider(float radius, const Options& options) : Collider({Piece{{Vec2(0)}, radius}}, options) {}

PolygonCollider::PolygonCollider(std::vector<Vec2> points, const Options& options)
    : Collider({Hull(std::move(points))}, options) {}

PolylineCollider::PolylineCollider(const std::vector<Vec2>& points, float thickness, const Options& options)
    : Collider(Wall(points, thickness), options) {}

}  // namespace engine
