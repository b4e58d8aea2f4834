/*
 * Keeps the tree of nodes and moves nodes about in it. A parent owns its children through
 * `_children`, and each child points back with a bare `_parent`, so the two must change together.
 * A move takes the node out with `Detach` and hands it to the new parent; changes of place or
 * activity then end in `Lifecycle`.
 */
#include "engine/scene/node.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// Depth first: a child's whole subtree is searched before its next sibling. With children A, which
// holds X, and another X after A, the X inside A is found.
Node* FindBelow(const Node& node, std::string_view name) {
    for (const auto& child : node.children()) {
        if (child->name() == name) return child.get();
        if (Node* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

Node::Node(std::string name) : _name(std::move(name)) {}

Node& Node::SetName(std::string name) {
    _name = std::move(name);
    return *this;
}

Node& Node::SetTag(std::string tag) {
    _tag = std::move(tag);
    return *this;
}

Node& Node::SetLayer(Layer layer) {
    _layer = layer;
    return *this;
}

Node& Node::SetLayerOfTree(Layer layer) {
    for (const auto& child : _children) child->SetLayerOfTree(layer);
    return SetLayer(layer);
}

Node& Node::root() {
    return _parent ? _parent->root() : *this;
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

Node& Node::Find(std::string_view name) const {
    if (Node* found = FindBelow(*this, name)) return *found;
    throw std::out_of_range(fmt::format("There is no \"{}\" below \"{}\"", name, Path()));
}

std::string Node::Path() const {
    // The root's own name is left out unless the root itself is asked: for Main > Canvas > Popup,
    // Popup gives "Canvas/Popup" and Main gives "Main".
    return _parent && _parent->_parent ? _parent->Path() + '/' + _name : _name;
}

Node& Node::AddChild(std::string name, Vec2 position) {
    // The node lives on the heap, so the reference stays good when the list of children grows.
    Node& child = *_children.emplace_back(std::make_unique<Node>(std::move(name)));
    child._parent = this;
    // A child added under an inactive parent starts inactive, though its own `_activeSelf` is
    // true.
    child._active = _active;
    child._layer = _layer;
    child._anchoredPosition = position;
    return child;
}

Node& Node::BuildChild(std::string name, const std::function<void(Node&)>& build) {
    Node& child = AddChild(std::move(name));
    Lifecycle::Construct(child, build);
    return child;
}

std::unique_ptr<Node> Node::Detach() {
    // Needs a parent, so it cannot be called on a root.
    auto& siblings = _parent->_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // Ownership is taken out before the erase, which would otherwise destroy the node.
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    _parent = nullptr;
    return self;
}

Node& Node::SetParent(Node& parent, Keep keep) {
    // A node counts as inside itself, so making it its own parent throws too.
    if (parent.IsInside(*this)) throw std::logic_error(fmt::format("\"{}\" cannot be put inside itself", Path()));
    // World values are worked out through `_parent`, so they must be read before it changes.
    const Vec2 position = worldPosition();
    const float rotation = worldRotation();
    const Vec2 scale = worldScale();

    parent._children.push_back(Detach());
    _parent = &parent;
    if (keep == Keep::World) {
        SetWorldPosition(position).SetWorldRotation(rotation);
        // A world scale of 2 under a parent of 4 becomes a local 0.5. If the parent is flat on
        // either axis there is nothing to divide by, and the local scale stays.
        if (const Vec2 outer = parent.worldScale(); outer.x != 0 && outer.y != 0) _scale = scale / outer;
    }
    Lifecycle::Refresh(*this);
    return *this;
}

Node& Node::MoveToFront() {
    // Under the same parent, being taken out and appended again makes it the last child, which is
    // drawn in front.
    return SetParent(*_parent, Keep::Local);
}

Node& Node::KeepAcrossScenes() {
    // A node that is already kept stays where it is, and is not pulled from its parent up to the
    // kept root.
    return IsInside(scene::KeptRoot()) ? *this : SetParent(scene::KeptRoot());
}

Node& Node::SetActive(bool active) {
    _activeSelf = active;
    Lifecycle::Refresh(*this);
    return *this;
}

void Node::Destroy() {
    Lifecycle::Doom(*this);
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    // The owner is set first, so that it is known by the time `Lifecycle` gets the component.
    attached._node = this;
    Lifecycle::Sync(attached);
    return attached;
}

}  // namespace engine
