// An object in a scene: a name, a place in the tree, a transform and some components.
//
// Any node can also be an anchored rectangle, as the interface's are. Its `anchoredPosition` is measured from its
// anchor in the parent's rectangle; under a parent of no size that is simply its local position.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

/// A named group of nodes, for ray casts, collisions and sorting.
class Layer {
public:
    constexpr explicit Layer(std::string_view name) : _name(name) {}
    constexpr std::string_view name() const { return _name; }
    bool operator==(const Layer&) const = default;

private:
    std::string_view _name;
};

inline constexpr Layer kDefaultLayer("Default");
/// A canvas and all below it. A world object on this layer is drawn among the canvases.
inline constexpr Layer kUiLayer("UI");

/// Where a node hangs in its parent's rectangle, as fractions of it. Anchors that are apart stretch the node.
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    static constexpr Anchors At(float x, float y) { return {{x, y}, {x, y}}; }
    static constexpr Anchors Stretch() { return {Vec2(0), Vec2(1)}; }
};

class Node final : public Entity {
public:
    /// A node of its own is the root of a scene; all others come from `AddChild`.
    explicit Node(std::string name);
    Node(const Node&) = delete;

    const std::string& name() const { return _name; }
    Node& SetName(std::string name);
    const std::string& tag() const { return _tag; }
    Node& SetTag(std::string tag);
    /// A new child starts on its parent's layer.
    Layer layer() const { return _layer; }
    Node& SetLayer(Layer layer);
    Node& SetLayerOfTree(Layer layer);

    // The tree. Children are in drawing order, back to front.

    Node* parent() const { return _parent; }
    Node& root();
    const std::vector<std::unique_ptr<Node>>& children() const { return _children; }
    bool IsInside(const Node& ancestor) const;
    /// The first node of this name anywhere below, active or not. Throws if there is none.
    Node& Find(std::string_view name) const;
    /// The names from the scene's root down to here: "Canvas/Popup/closeButton".
    std::string Path() const;

    Node& AddChild(std::string name, Vec2 position = Vec2(0));
    /// Adds a child whose components are created only when `build` has finished, in tree order.
    Node& BuildChild(std::string name, const std::function<void(Node&)>& build);

    enum class Keep { World, Local };
    /// Makes this the last child of `parent`.
    Node& SetParent(Node& parent, Keep keep = Keep::World);
    Node& MoveToFront();
    /// Moves this node out of its scene to where scene changes do not reach.
    Node& KeepAcrossScenes();

    bool activeSelf() const { return _activeSelf; }
    /// Active itself, and so are all above it.
    bool active() const { return _active; }
    Node& SetActive(bool active);

    /// Destroys this node and all below it at the end of the frame.
    void Destroy();

    // Components.

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& Attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    /// The first component that is a `T`, which may be an interface.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return {found, component->handle()};
        }
        return {};
    }

    /// The nearest `T` on this node or above it.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !_parent ? own : _parent->GetInParents<T>();
    }

    /// The first `T` on this node or an active one below it, in tree order.
    template <class T>
    Ref<T> GetInChildren() const {
        Ref<T> found = Get<T>();
        for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
            if ((*child)->_activeSelf) found = (*child)->GetInChildren<T>();
        }
        return found;
    }

    // The transform. Under a canvas, local values are canvas pixels; world values are always units.

    Vec2 localPosition() const { return _anchoredPosition + AnchorPoint(); }
    Node& SetLocalPosition(Vec2 position);
    float rotation() const { return _rotation; }
    Node& SetRotation(float degrees);
    Vec2 scale() const { return _scale; }
    Node& SetScale(Vec2 scale);
    Node& SetScale(float scale) { return SetScale(Vec2(scale)); }

    Vec2 worldPosition() const { return worldMatrix().origin; }
    Node& SetWorldPosition(Vec2 position);
    float worldRotation() const;
    Node& SetWorldRotation(float degrees);
    Vec2 worldScale() const;

    Affine localMatrix() const { return Affine::From(localPosition(), _rotation, _scale); }
    Affine worldMatrix() const;

    // The rectangle.

    Vec2 anchoredPosition() const { return _anchoredPosition; }
    Node& SetAnchoredPosition(Vec2 position);
    const Anchors& anchors() const { return _anchors; }
    Node& SetAnchors(Anchors anchors);
    /// The point of its own rectangle that a node is placed, turned and scaled by, as a fraction.
    Node& SetPivot(Vec2 pivot);
    Vec2 size() const;
    /// On a stretched axis, this is what is added to the span between the anchors.
    Node& SetSize(Vec2 size);
    /// In the node's own space, where the pivot is the origin.
    Rect rect() const;

private:
    friend struct Lifecycle;
    friend Node& Clone(const Node& original, Node& parent);

    Vec2 AnchorPoint() const;
    void CopyPlacement(const Node& other);
    std::unique_ptr<Node> Detach();

    Vec2 _anchoredPosition{0};
    Vec2 _scale{1};
    float _rotation = 0;
    Anchors _anchors;
    Vec2 _pivot{0.5f};
    Vec2 _ownSize{0};

    bool _activeSelf = true;
    bool _active = true;
    bool _underConstruction = false;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Node>> _children;

    Layer _layer = kDefaultLayer;
    std::string _name;
    std::string _tag;
};

}  // namespace engine
