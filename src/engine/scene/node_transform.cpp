/*
 * Works out where a node is from its own few fields and its parent's. No world value is stored:
 * each is computed by walking up to the root, so a setter only has to write its field, and a
 * change in a parent shows at once below it. World setters turn their value into a local one and
 * pass it to the local setters.
 */
#include "engine/scene/node.h"

namespace engine {

Vec2 Node::AnchorPoint() const {
    // The pivot picks the point between the anchors: with anchors at 0 and 1 and a pivot of 0.5,
    // it is the middle of the parent's rectangle.
    return _parent ? _parent->rect().At(glm::mix(_anchors.min, _anchors.max, _pivot)) : Vec2(0);
}

Node& Node::SetLocalPosition(Vec2 position) {
    return SetAnchoredPosition(position - AnchorPoint());
}

Node& Node::SetRotation(float degrees) {
    _rotation = degrees;
    return *this;
}

Node& Node::SetScale(Vec2 scale) {
    _scale = scale;
    return *this;
}

Node& Node::SetWorldPosition(Vec2 position) {
    return SetLocalPosition(_parent ? _parent->worldMatrix().Inverse() * position : position);
}

float Node::worldRotation() const {
    return _parent ? _parent->worldRotation() + _rotation : _rotation;
}

Node& Node::SetWorldRotation(float degrees) {
    // Under a parent turned by 30, asking for 90 stores 60.
    return SetRotation(_parent ? degrees - _parent->worldRotation() : degrees);
}

Vec2 Node::worldScale() const {
    return _parent ? _parent->worldScale() * _scale : _scale;
}

Affine Node::worldMatrix() const {
    return _parent ? _parent->worldMatrix() * localMatrix() : localMatrix();
}

Node& Node::SetAnchoredPosition(Vec2 position) {
    _anchoredPosition = position;
    return *this;
}

Node& Node::SetAnchors(Anchors anchors) {
    _anchors = anchors;
    return *this;
}

Node& Node::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    return *this;
}

Vec2 Node::size() const {
    if (!_parent || _anchors.min == _anchors.max) return _ownSize;
    // With a parent 200 wide, anchors at 0.1 and 0.9 and an own width of -20, the width is 160 -
    // 20 = 140.
    return _parent->size() * (_anchors.max - _anchors.min) + _ownSize;
}

Node& Node::SetSize(Vec2 size) {
    _ownSize = size;
    return *this;
}

Rect Node::rect() const {
    const Vec2 extent = size();
    // A width of 100 runs from -50 to 50 with a pivot of 0.5, and from 0 to 100 with a pivot of 0.
    return {-extent * _pivot, extent * (1.f - _pivot)};
}

void Node::CopyPlacement(const Node& other) {
    _anchoredPosition = other._anchoredPosition;
    _scale = other._scale;
    _rotation = other._rotation;
    _anchors = other._anchors;
    _pivot = other._pivot;
    _ownSize = other._ownSize;
}

}  // namespace engine
