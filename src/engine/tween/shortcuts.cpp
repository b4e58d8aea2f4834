/*
 * Builds ready-made tweens for a node's position, scale and rotation. Position and scale go
 * through motions that reach the node by a pair of member pointers, so that one class can serve
 * several properties; rotation goes through a plain getter and setter. The public functions choose
 * the property, the axes and the swings, and hand the motion to the tween engine. The start value
 * is read when the tween begins, not when it is built.
 */
#include "engine/tween/shortcuts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/random.h"

namespace engine::tween {
namespace {

struct Property {
    Vec2 (Node::*get)() const;
    Node& (Node::*set)(Vec2);
};

constexpr Property kWorld{&Node::worldPosition, &Node::SetWorldPosition};
constexpr Property kLocal{&Node::localPosition, &Node::SetLocalPosition};
constexpr Property kAnchored{&Node::anchoredPosition, &Node::SetAnchoredPosition};
constexpr Property kScale{&Node::scale, &Node::SetScale};

class NodeMotion : public Motion {
public:
    NodeMotion(Ref<Node> node, Property property) : _node(node), _property(property) {}
    void Begin() override { _start = Get(); }

protected:
    Vec2 Get() const { return (*_node.*_property.get)(); }
    void Set(Vec2 value) const { (*_node.*_property.set)(value); }

    Vec2 _start{0};

private:
    Ref<Node> _node;
    Property _property;
};

/// Leaves the other axis to whoever else moves it.
class Travel final : public NodeMotion {
public:
    Travel(Ref<Node> node, Property property, Vec2 end, glm::bvec2 axes)
        : NodeMotion(node, property), _end(end), _axes(axes) {}
    // The mask picks per axis: where it is false, the node's present value is written back. It is
    // read anew each time, so a MoveX and a MoveY can run on one node together.
    void Apply(float progress) override { Set(glm::mix(Get(), glm::mix(_start, _end, progress), _axes)); }

private:
    Vec2 _end;
    glm::bvec2 _axes;
};

/// Swings out to each offset in turn, and back to rest in between.
class Wobble final : public NodeMotion {
public:
    Wobble(Ref<Node> node, Property property, std::vector<Vec2> swings)
        : NodeMotion(node, property), _swings(std::move(swings)) {}

    // Each swing takes an equal share of the progress. With 4 swings and progress 0.375, `at` is
    // 1.5: swing 1 at sin(pi / 2), its full reach. At progress 1 the index equals the count, and
    // the rest value is shown exactly.
    void Apply(float progress) override {
        const float at = std::clamp(progress, 0.f, 1.f) * _swings.size();
        const auto swing = static_cast<std::size_t>(at);
        const float reach = std::sin((at - swing) * std::numbers::pi_v<float>);
        _shown = swing < _swings.size() ? _start + _swings[swing] * reach : _start;
        Set(_shown);
    }

    void Abandon() override {
        if (Get() == _shown) Set(_start);  // Unless someone has already given it a new value.
    }

private:
    std::vector<Vec2> _swings;
    Vec2 _shown{0};
};

Tween Move(Ref<Node> node, Property property, Vec2 end, float duration, glm::bvec2 axes = {true, true}) {
    return Start(node, std::make_unique<Travel>(node, property, end, axes), duration);
}

Tween MoveX(Ref<Node> node, Property property, float end, float duration) {
    return Move(node, property, Vec2(end), duration, {true, false});
}

Tween MoveY(Ref<Node> node, Property property, float end, float duration) {
    return Move(node, property, Vec2(end), duration, {false, true});
}

/// `swing` gives the i-th offset at full strength; they fade out evenly.
template <class Swing>
Tween Swinging(Ref<Node> node, Property property, float duration, int vibrato, Swing swing) {
    // At least two swings, however short the tween. With `vibrato` 10 and 0.5 seconds there are 5,
    // at strengths 1, 0.8, 0.6, 0.4 and 0.2.
    const int count = std::max(2, static_cast<int>(vibrato * duration));
    std::vector<Vec2> swings;
    for (int i = 0; i < count; ++i) swings.push_back(swing(i) * (1 - static_cast<float>(i) / count));
    // Linear, since the default ease would make the swings uneven in length.
    return Start(node, std::make_unique<Wobble>(node, property, std::move(swings)), duration).SetEase(Ease::Linear);
}

Tween Punch(Ref<Node> node, Property property, Vec2 amount, float duration, int vibrato, float elasticity) {
    // With amount 10, elasticity 0.5 and 4 swings, the offsets after fading are 10, -3.75, 5 and
    // -1.25.
    return Swinging(node, property, duration, vibrato,
                    [&](int i) { return i % 2 == 0 ? amount : -amount * elasticity; });
}

Tween Turn(Ref<Node> node, std::function<float()> start, float degrees, float duration) {
    return To(
        node, std::move(start), [node](float angle) { node->SetRotation(angle); }, degrees, duration);
}

}  // namespace

Tween MoveWorld(Ref<Node> node, Vec2 end, float duration) {
    return Move(node, kWorld, end, duration);
}
Tween MoveWorldY(Ref<Node> node, float end, float duration) {
    return MoveY(node, kWorld, end, duration);
}
Tween MoveLocal(Ref<Node> node, Vec2 end, float duration) {
    return Move(node, kLocal, end, duration);
}
Tween MoveLocalX(Ref<Node> node, float end, float duration) {
    return MoveX(node, kLocal, end, duration);
}
Tween MoveLocalY(Ref<Node> node, float end, float duration) {
    return MoveY(node, kLocal, end, duration);
}
Tween MoveAnchored(Ref<Node> node, Vec2 end, float duration) {
    return Move(node, kAnchored, end, duration);
}
Tween MoveAnchoredX(Ref<Node> node, float end, float duration) {
    return MoveX(node, kAnchored, end, duration);
}
Tween MoveAnchoredY(Ref<Node> node, float end, float duration) {
    return MoveY(node, kAnchored, end, duration);
}
Tween Scale(Ref<Node> node, Vec2 end, float duration) {
    return Move(node, kScale, end, duration);
}
Tween Scale(Ref<Node> node, float end, float duration) {
    return Scale(node, Vec2(end), duration);
}

Tween Rotate(Ref<Node> node, float degrees, float duration) {
    // The end stays as asked and the start is moved by whole turns instead: from 350 to 10 the
    // short way is 20, so it runs from -10 to 10. This is worked out when the tween begins, as the
    // node may have turned by then.
    return Turn(
        node, [=] { return degrees - ShortestTurn(degrees - node->rotation()); }, degrees, duration);
}

Tween RotateFullTurns(Ref<Node> node, float degrees, float duration) {
    return Turn(
        node, [=] { return node->rotation(); }, degrees, duration);
}

Tween PunchScale(Ref<Node> node, float amount, float duration, int vibrato, float elasticity) {
    return Punch(node, kScale, Vec2(amount), duration, vibrato, elasticity);
}

Tween PunchPosition(Ref<Node> node, Vec2 amount, float duration, int vibrato, float elasticity) {
    return Punch(node, kAnchored, amount, duration, vibrato, elasticity);
}

Tween ShakePosition(Ref<Node> node, float strength, float duration, int vibrato, float randomness) {
    // Each swing turns this further, so the offsets depend on being made in order. The lambda can
    // hold it by reference because `Swinging` calls it only while building the list.
    float heading = Random::Float(0, 360);
    return Swinging(node, kAnchored, duration, vibrato, [&](int) {
        heading += 180 + Random::Float(-randomness, randomness);
        return Affine::From(Vec2(0), heading).x * strength;
    });
}

}  // namespace engine::tween
